#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Each of these throws an `Error` that names the file and the cause. The writers make missing
/// folders.
namespace platform {

std::string read_file(const std::filesystem::path& file);

/// A kill or a power cut at any moment leaves the old content or the new.
void write_file_atomically(const std::filesystem::path& file, std::string_view bytes);

/// `folder / relative`, refused when `relative` is absolute or climbs out of the folder.
std::filesystem::path path_within(const std::filesystem::path& folder, std::string_view relative);

}  // namespace platform
