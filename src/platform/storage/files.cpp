/*
 * Reads and writes whole files through POSIX descriptors, turning failures into exceptions that
 * name the file. `OpenFile` owns a descriptor and carries the loops for reading, writing and
 * syncing that the public functions share. Writing goes through a draft beside the target, which
 * is then renamed over it, and `remove_drafts` clears away drafts left behind. `path_within`
 * checks a relative path by its text, without touching the disk.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* action, const fs::path& file) {
  // Reads `errno` before the formatting can change it; callers must come here straight after the
  // failed call.
  const char* cause = std::strerror(errno);
  throw Error(fmt::format("cannot {} {}: {}", action, file.string(), cause));
}

int open_file(const fs::path& path, int flags) {
  return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : OpenFile(path, open_file(path, flags), {}) {}
  /// Takes over a descriptor that `open_file` gave.
  struct Adopt {};
  OpenFile(const fs::path& path, int descriptor, Adopt) : path_(path), descriptor_(descriptor) {
    // Throwing from a constructor skips the destructor, so `close` never sees a negative
    // descriptor.
    if (descriptor_ < 0) fail("open", path_);
  }
  ~OpenFile() { ::close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  /// More than `most_bytes` is an `Error`.
  std::string read_all(std::size_t most_bytes = std::string::npos) {
    std::string bytes;
    char block[1 << 16];
    // A count of 0 is the end of the file; a read interrupted by a signal is tried again.
    while (const ssize_t count = ::read(descriptor_, block, sizeof block)) {
      if (count > 0) bytes.append(block, count);
      if (count < 0 && errno != EINTR) fail("read", path_);
      // Checked after each block, so at most 64 KiB beyond the limit are ever held.
      if (bytes.size() > most_bytes) throw too_large(bytes.size(), most_bytes);
    }
    return bytes;
  }

  struct stat status() {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) fail("read", path_);
    return status;
  }

  Error too_large(std::uintmax_t size, std::size_t most_bytes) const {
    return Error(fmt::format("{} is {} bytes or more, above the {} it may be", path_.string(), size,
                             most_bytes));
  }

  void write_all(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
      // The system may take only part: if 4 of 10 bytes went out, the loop goes on with the other
      // 6.
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) fail("write", path_);
    }
  }

  void sync() {
    // Some file systems have nothing to sync for a folder.
    if (::fsync(descriptor_) != 0 && errno != EINVAL) fail("write", path_);
  }

 private:
  fs::path path_;
  int descriptor_;
};

constexpr std::string_view kDraftEnd = ".tundrafox-draft";

// NAME.PID.tundrafox-draft, as `draft_of` makes them: a name no other program writes.
bool is_draft(std::string_view name) {
  if (!name.ends_with(kDraftEnd)) return false;
  name.remove_suffix(kDraftEnd.size());
  const auto dot = name.rfind('.');
  // "save.txt.412" splits into "save.txt" and "412". An empty tail must be refused here, because
  // `all_of` is true of no characters.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
  return std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

fs::path make_folder_of(const fs::path& file) {
  // A bare name such as "a.txt" has no parent and belongs to the current folder.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Error(fmt::format("cannot make {}: {}", folder.string(), error.message()));
  return folder;
}

}  // namespace

fs::path draft_of(const fs::path& file) {
  // Two copies of the app must not write into one draft.
  return fmt::format("{}.{}{}", file.string(), ::getpid(), kDraftEnd);
}

std::string read_file(const fs::path& file) { return OpenFile(file, O_RDONLY).read_all(); }

std::optional<std::string> read_plain_file(const fs::path& file, std::size_t most_bytes) {
  // No waiting for a writer at a pipe's far end, and no following a link.
  const int descriptor = open_file(file, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  const int cause = descriptor < 0 ? errno : 0;
  // A missing file, or a parent that isn't a folder, is an ordinary answer rather than an error.
  if (cause == ENOENT || cause == ENOTDIR) return std::nullopt;
  if (cause == EACCES || cause == EPERM) {
    throw NotAllowed(fmt::format("cannot read {}: {}", file.string(), std::strerror(cause)));
  }
  if (cause == ELOOP) throw Error(fmt::format("{} is a link, not a plain file", file.string()));
  // Any other failure to open is thrown from here.
  OpenFile in(file, descriptor, {});
  // Asks the open descriptor, not the path, so the answer is about the very file that is read.
  const struct stat status = in.status();
  if (!S_ISREG(status.st_mode)) throw Error(fmt::format("{} is not a plain file", file.string()));
  if (static_cast<std::uintmax_t>(status.st_size) > most_bytes) {
    throw in.too_large(status.st_size, most_bytes);
  }
  // The limit is given again because the file may grow after its size was asked.
  return in.read_all(most_bytes);
}

void write_file_atomically(const fs::path& file, std::string_view bytes) {
  const fs::path folder = make_folder_of(file);
  const fs::path draft = draft_of(file);
  try {
    OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    out.write_all(bytes);
    // The bytes must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file. Until the rename, a failure leaves the old file as it was.
    out.sync();
    if (::rename(draft.c_str(), file.c_str()) != 0) fail("replace", file);
  } catch (const Error&) {
    ::unlink(draft.c_str());
    throw;
  }
  // Makes the rename itself last through a crash. An `Error` from here comes after the file has
  // been replaced.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

int remove_drafts(const fs::path& folder) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    // `symlink_status` doesn't follow links, so a link that is named like a draft is left alone.
    const bool plain = entry.symlink_status(error).type() == fs::file_type::regular;
    if (plain && is_draft(entry.path().filename().string())) count += fs::remove(entry, error);
  }
  return count;
}

fs::path path_within(const fs::path& folder, std::string_view relative) {
  const fs::path path = fs::path(relative).lexically_normal();
  const bool has_nul = relative.find('\0') != std::string_view::npos;
  // Normalising first leaves ".." only at the front: "a/../b" becomes "b" and passes, "a/../../b"
  // becomes "../b" and is refused. An absolute path would replace `folder` in the join below.
  if (path.empty() || has_nul || path.is_absolute() || *path.begin() == "..") {
    throw Error(fmt::format("\"{}\" is not a path within {}", relative, folder.string()));
  }
  return folder / path;
}

}  // namespace platform
