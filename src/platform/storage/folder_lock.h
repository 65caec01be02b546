#pragma once

#include <filesystem>

#include "platform/core/log.h"

namespace platform {

/// Keeps other copies of the app out of a data folder for as long as it lives: a second copy would
/// write its own old progress over the first one's. The system lets go of it when the process
/// ends, however it ends, so a killed copy never locks out the next.
class FolderLock {
 public:
  /// Makes the folder. Another copy in it is an `Error` that says so, and so is a lock file that is
  /// no plain file; a folder that can't be locked for any other cause, such as a read-only one, is
  /// logged, and then not held.
  FolderLock(Log& log, const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace platform
