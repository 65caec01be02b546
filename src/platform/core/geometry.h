#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

/// A point or a direction; y grows downward, on the screen and in the world.
struct Vec2 {
  double x = 0;
  double y = 0;

  double length() const { return std::sqrt(x * x + y * y); }
  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
/// Positive when `b` turns clockwise from `a` on the screen.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// An axis-aligned box.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect between(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 && height <= 0; }
  constexpr bool contains(Vec2 p) const {
    return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
  }
  constexpr bool meets(const Rect& o) const {
    return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  /// The smallest box round both; an empty box adds nothing.
  constexpr Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return between({std::min(x, o.x), std::min(y, o.y)},
                   {std::max(right(), o.right()), std::max(bottom(), o.bottom())});
  }
  /// What both cover; empty when they don't meet.
  constexpr Rect overlap(const Rect& o) const {
    if (!meets(o)) return {};
    return between({std::max(x, o.x), std::max(y, o.y)},
                   {std::min(right(), o.right()), std::min(bottom(), o.bottom())});
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace platform
