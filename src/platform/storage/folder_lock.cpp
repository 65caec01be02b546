#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Names the holder by the process id that it wrote.
[[noreturn]] void refuse(int descriptor, const fs::path& folder) {
  char digits[24] = {};
  const ssize_t count = ::pread(descriptor, digits, sizeof digits - 1, 0);
  ::close(descriptor);
  const std::string id(digits, std::max<ssize_t>(count, 0));
  throw Error(fmt::format("{} is in use by another copy{}; close that one first", folder.string(),
                          id.empty() ? "" : fmt::format(" (process {})", id)));
}

}  // namespace

FolderLock::FolderLock(Log& log, const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path file = folder / ".lock";
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  int cause = errno;
  // Another user's lock file still locks; it only goes without the process id. A folder that may
  // not be written has none to open, and then the first cause is the one to tell.
  if (descriptor < 0 && cause == EACCES) {
    descriptor = ::open(file.c_str(), O_RDONLY | kFlags);
    if (descriptor < 0 && errno != ENOENT) cause = errno;
  }
  if (descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (descriptor >= 0) cause = errno;
    if (cause == EWOULDBLOCK) refuse(descriptor, folder);
    // Run on without a lock, and a second copy could write over this one's progress: what stands
    // in place of the lock file must go first.
    if (descriptor < 0 && (cause == ELOOP || cause == EISDIR || cause == ENXIO)) {
      throw Error(
          fmt::format("{} is no plain file, so a second copy of the game could not be kept "
                      "out; remove it first",
                      file.string()));
    }
    if (descriptor >= 0) ::close(descriptor);
    log.report(fmt::format("cannot lock {}: {}; a second copy of the game would not be kept out",
                           file.string(), std::strerror(cause)));
    return;
  }
  descriptor_ = descriptor;
  const std::string id = std::to_string(::getpid());
  if (::ftruncate(descriptor_, 0) == 0) (void)!::pwrite(descriptor_, id.data(), id.size(), 0);
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace platform
