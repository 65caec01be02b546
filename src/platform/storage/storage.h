#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/store.h"

namespace platform {

/// The data folder and the stores in it.
class Storage {
 public:
  /// The folder is made when something is first written.
  Storage(Log& log, std::filesystem::path data_dir);

  /// The store NAME.json; the same name gives the same object. A name that is no plain file name is
  /// an `Error`.
  Store& open(std::string_view name);
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  Log& log_;
  std::filesystem::path data_dir_;
  std::map<std::string, Store, std::less<>> stores_;
};

}  // namespace platform
