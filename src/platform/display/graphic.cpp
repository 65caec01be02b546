/*
 * Measures what an object draws and tests whether a point lies on it. Both functions choose by the
 * kind of graphic; the pointers in it must not be null.
 */
#include "platform/display/graphic.h"

namespace platform {

Polygon Polygon::box(const Rect& box, Colour fill) {
  return {.points = {{box.x, box.y},
                     {box.right(), box.y},
                     {box.right(), box.bottom()},
                     {box.x, box.bottom()}},
          .fill_top = fill,
          .fill_bottom = fill};
}

Rect Polygon::bounds() const {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
  // Half of the stroke lies outside the outline: a box from 0,0 to 10,4 with a stroke of 2 spans
  // -1,-1 to 11,5.
  const Vec2 rim{stroke_width / 2, stroke_width / 2};
  return Rect::between(Vec2{left.x, top.y} - rim, Vec2{right.x, bottom.y} + rim);
}

// Inside when a ray to the right crosses the outline an odd number of times.
bool Polygon::covers(Vec2 point) const {
  if (!closed || points.empty()) return false;
  bool inside = false;
  Vec2 from = points.back();
  for (const Vec2 to : points) {
    // A level edge fails the first test, so the division is never by zero. In a square from 0 to
    // 10, the point 5,5 crosses only the right edge, at x = 10, and is inside.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

Rect bounds_of(const Graphic& graphic) {
  // Each alternative of Graphic needs an overload here, whereas covers falls back to the box for
  // kinds it doesn't name.
  struct Measure {
    Rect operator()(std::monostate) const { return {}; }
    Rect operator()(const Art* art) const { return art->bounds(); }
    Rect operator()(const std::shared_ptr<const Polygon>& polygon) const {
      return polygon->bounds();
    }
    Rect operator()(const std::shared_ptr<const Text>& text) const { return text->bounds(); }
    Rect operator()(const std::shared_ptr<const Picture>& picture) const {
      return {0, 0, static_cast<double>(picture->width), static_cast<double>(picture->height)};
    }
  };
  return std::visit(Measure{}, graphic);
}

bool covers(const Graphic& graphic, Vec2 point) {
  if (const auto* art = std::get_if<const Art*>(&graphic)) return (*art)->covers(point);
  if (const auto* polygon = std::get_if<std::shared_ptr<const Polygon>>(&graphic)) {
    return (*polygon)->covers(point);
  }
  return bounds_of(graphic).contains(point);
}

}  // namespace platform
