#pragma once

#include <string>

#include "game/level/creators.h"

namespace game {

/// A marker as a level file gives it, in metres and degrees.
struct Marker {
  std::string name;
  Vec2 at;
  Vec2 size;
  double rotation = 0;
  double alpha = 1;
};

/// The marker as a clip in editor pixels, to be placed on the root.
ClipPtr make_marker_clip(const Marker& marker);

/// Where a child of the root stands in the world, were it a marker.
Place place_of(const platform::DisplayObject& marker);

}  // namespace game
