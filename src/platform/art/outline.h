#pragma once

#include <span>

#include "platform/art/art.h"
#include "platform/core/colour.h"

namespace platform {

/// A path filled with a gradient from its top to its bottom, and stroked.
struct Outline {
  std::span<const Vec2> points;
  bool closed = true;
  Colour fill_top;
  Colour fill_bottom;
  Colour stroke;
  double stroke_width = 0;
};

/// Draws it at `scale` pixels to the unit, with a clear margin for smooth sampling.
Raster rasterise(const Outline& outline, Vec2 scale);

}  // namespace platform
