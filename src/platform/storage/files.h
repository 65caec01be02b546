#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/error.h"

/// Each of these throws an `Error` that names the file and the cause. The writers make missing
/// folders.
namespace platform {

std::string read_file(const std::filesystem::path& file);

/// The file is there, but its mode or owner keeps this process from reading it.
class NotAllowed : public Error {
 public:
  using Error::Error;
};

/// Reads a file that others may have put in the way: it must be a plain file of at most
/// `most_bytes`, and neither a link nor a pipe or device, which could hang the read or never end.
/// Nothing when it is missing; `NotAllowed`, or else an `Error`, when it can't be read.
std::optional<std::string> read_plain_file(const std::filesystem::path& file,
                                           std::size_t most_bytes);

/// A kill or a power cut at any moment leaves the old content or the new.
void write_file_atomically(const std::filesystem::path& file, std::string_view bytes);

/// Where `write_file_atomically` writes before it replaces the file: a name of this process's own.
std::filesystem::path draft_of(const std::filesystem::path& file);

/// Removes the drafts that a kill in `write_file_atomically` left in `folder`, and gives how many;
/// any other file stays. Only for a folder that no other process is writing into.
int remove_drafts(const std::filesystem::path& folder);

/// `folder / relative`, refused when `relative` is absolute or climbs out of the folder.
std::filesystem::path path_within(const std::filesystem::path& folder, std::string_view relative);

}  // namespace platform
