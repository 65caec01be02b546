/*
 * Sorts store keys into known ones and progress, building the names of the levels' keys afresh for
 * each test.
 */
#include "game/model/store_keys.h"

#include <algorithm>
#include <array>

#include "game/model/campaign.h"

namespace game::store_key {
namespace {

// Tries levels 1 to kLevelSlots, so with `skore` the key "skore1" matches but "skore" and "skore0"
// don't.
bool is_level_key(std::string_view key, std::string (*name)(int)) {
  for (int level = 1; level <= kLevelSlots; ++level) {
    if (key == name(level)) return true;
  }
  return false;
}

}  // namespace

bool is_known(std::string_view key) {
  constexpr std::array kSingle = {kLevelik,  kLevelikPosledny, kHudba,    kEfekty, kKvalita,
                                  kMojeAuto, kPocitadloReklam, kSekunda2, kMinuta2};
  return std::ranges::find(kSingle, key) != kSingle.end() || is_progress(key);
}

bool is_progress(std::string_view key) {
  return key == kLevelik || is_level_key(key, skore) || is_level_key(key, hviezdy);
}

}  // namespace game::store_key
