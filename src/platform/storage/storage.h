#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/store.h"

namespace platform {

/// The data folder and the stores in it, kept for this process alone.
class Storage {
 public:
  /// Makes the folder, locks it and removes the drafts that a killed copy left there. Another copy
  /// of the app in the folder is an `Error`.
  Storage(Log& log, std::filesystem::path data_dir);

  /// The store NAME.json; the same name gives the same object, with the keys told at the first
  /// opening. A name that is no plain file name is an `Error`.
  Store& open(std::string_view name, Store::Keys keys = {});
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  Log& log_;
  std::filesystem::path data_dir_;
  FolderLock lock_;
  std::map<std::string, Store, std::less<>> stores_;
};

}  // namespace platform
