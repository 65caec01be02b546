#pragma once

#include "platform/core/geometry.h"

namespace platform {

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  /// Scales, then turns clockwise, then moves.
  static Matrix placing(Vec2 position, Vec2 scale, double degrees = 0);

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The box round the mapped corners.
  Rect apply(const Rect& box) const;
  /// A map that flattens the plane has no inverse: every point then maps to NaN.
  Matrix inverse() const;
  /// The larger of the factors by which the two axes are stretched.
  double largest_scale() const;
};

/// `inner` first, then `outer`.
constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          outer.a * inner.tx + outer.c * inner.ty + outer.tx,
          outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

}  // namespace platform
