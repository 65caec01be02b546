#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/art/art.h"
#include "platform/art/text.h"

namespace platform {

/// A plain shape, drawn without a texture. With nothing to draw it still has bounds and takes taps.
struct Polygon {
  std::vector<Vec2> points;
  /// An open one is only stroked.
  bool closed = true;
  /// The fill at the top and at the bottom of its bounds.
  Colour fill_top = kClear;
  Colour fill_bottom = kClear;
  Colour stroke = kClear;
  double stroke_width = 0;

  static Polygon box(const Rect& box, Colour fill = kClear);
  Rect bounds() const;
  bool covers(Vec2 point) const;
};

/// What a display object draws itself, beneath its children. A picture has its top-left corner
/// on the origin, one pixel to the unit.
using Graphic = std::variant<std::monostate, const Art*, std::shared_ptr<const Polygon>,
                             std::shared_ptr<const Picture>, std::shared_ptr<const Text>>;

Rect bounds_of(const Graphic& graphic);
/// Art and polygons answer by their shape, pictures and texts by their box.
bool covers(const Graphic& graphic, Vec2 point);

}  // namespace platform
