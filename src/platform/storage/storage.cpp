/*
 * Claims a data folder and hands out the stores in it. The lock comes before the removal of
 * drafts, and a store is made when its name is first opened.
 */
#include "platform/storage/storage.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {

Storage::Storage(Log& log, std::filesystem::path data_dir)
    : log_(log), data_dir_(std::move(data_dir)), lock_(log_, data_dir_) {
  // Only while the folder is ours is every draft in it a dead copy's.
  if (!lock_.held()) return;
  if (const int count = remove_drafts(data_dir_)) {
    log_.write(fmt::format("removed {} unfinished saves that an ended copy left in {}", count,
                           data_dir_.string()));
  }
}

Store& Storage::open(std::string_view name, Store::Keys keys) {
  if (name.empty() || name.find('/') != std::string_view::npos) {
    throw Error(fmt::format("\"{}\" is not a store's name", name));
  }
  const std::string key(name);
  // A name already open leaves `keys` unused. Map nodes stay in place, so references given out
  // earlier remain valid.
  return stores_.try_emplace(key, log_, path_within(data_dir_, key + ".json"), std::move(keys))
      .first->second;
}

}  // namespace platform
