#pragma once

#include "platform/core/colour.h"
#include "platform/core/geometry.h"

namespace platform {

/// Where and how an object shows in its parent.
struct Look {
  Vec2 position;
  Vec2 scale{1, 1};
  /// Degrees, clockwise.
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  ColourEffect colour;
};

}  // namespace platform
