#pragma once

#include <string>

#include "game/model/campaign.h"
#include "platform/core/geometry.h"

namespace game {

/// The `initwidth` and `initheight` of terrain art, and the scale that they imply.
inline constexpr platform::Vec2 kTerrainDrawSize{17.1152, 16.128};
inline constexpr platform::Vec2 kTerrainPixelsPerMetre{100 / kTerrainDrawSize.x,
                                                       100 / kTerrainDrawSize.y};

/// The clip classes that a level's file defines.
struct TerrainClasses {
  std::string back, front, backdrop;
};

inline TerrainClasses terrain_classes(const LevelFrame& frame) {
  const std::string ending = std::string(frame.terrain) + "_mc";
  return {"kopce" + ending, "gopce" + ending, "poz2_" + std::string(frame.label)};
}

}  // namespace game
