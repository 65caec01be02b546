#include "platform/storage/storage.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {

Storage::Storage(Log& log, std::filesystem::path data_dir)
    : log_(log), data_dir_(std::move(data_dir)) {}

Store& Storage::open(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) {
    throw Error(fmt::format("\"{}\" is not a store's name", name));
  }
  const std::string key(name);
  return stores_.try_emplace(key, log_, path_within(data_dir_, key + ".json")).first->second;
}

}  // namespace platform
