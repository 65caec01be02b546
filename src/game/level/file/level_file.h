#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/marker.h"
#include "game/model/campaign.h"

namespace game {

/// How one layer of the backdrop follows the camera.
struct Drift {
  /// The layer's name in the backdrop.
  std::string layer;
  /// Screen pixels for each metre that the camera moves.
  Vec2 rate;
  /// The layer repeats after this many pixels across; 0 when it doesn't.
  double wrap = 0;
};

/// What a level file holds. docs/levels.md describes the format.
struct LevelFile {
  /// Which counters the level shows, and so what wins it.
  bool eaten = false;
  bool destroyed = false;
  std::vector<Marker> markers;
  /// A clip file that defines the level's `terrain_classes`.
  std::string clips;
  std::vector<Drift> drifts;
};

std::filesystem::path level_path(const std::filesystem::path& app_dir, const LevelFrame& frame);

/// Throws Error, naming the faulty part, on a malformed file.
LevelFile read_level_file(const std::filesystem::path& file, const LevelFrame& frame);

}  // namespace game
