#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"
#include "game/model/text.h"

namespace game {

/// An object on its way through the factory.
struct Draft {
  Game& game;
  /// Aliases and wildcards rewrite it.
  std::string key;
  platform::BodyDef def;
  /// Of the first shape.
  platform::Material material{.density = 0.1, .friction = 10};
  BodyClipPtr clip;

  bool has(std::string_view part) const { return holds(key, part); }
  bool on_scene(int scene_frame) const { return game.scene_frame() == scene_frame; }
};

/// What an entry adds to the level's tallies.
enum Tally : unsigned {
  kVehicle = 1,  ///< One more to destroy.
  kMeal = 2,     ///< One more to eat.
  kBoss = 4,     ///< The level is won on the spot.
};

/// For `CatalogueEntry::frame`: the next of the car colours.
inline constexpr int kNextColour = -1;

struct CatalogueEntry {
  /// One or more, separated by blanks.
  std::string_view keys;
  Tag meno;
  /// Empty: the key and "_obj".
  std::string_view clip_class;
  /// 0 leaves the clip to its own scripts.
  int frame = 0;
  unsigned tallies = 0;
  /// The record's flags to raise.
  std::array<bool BodyClip::*, 3> flags{};
  /// Whatever the columns can't say.
  void (*set_up)(Draft&) = nullptr;
};

std::span<const CatalogueEntry> prop_entries();
std::span<const CatalogueEntry> vehicle_entries();
std::span<const CatalogueEntry> wreck_entries();
std::span<const CatalogueEntry> boss_entries();

/// Gives the draft its record by the entry that its key names; false when there is none.
bool look_up(Draft& draft);

/// Every key that is matched whole, aliases included.
std::vector<std::string> catalogue_keys();

}  // namespace game
