/*
 * Builds, inverts and measures affine maps, and finds the box that a mapped box fills.
 */
#include "platform/core/matrix.h"

#include "platform/core/numbers.h"

namespace platform {

Matrix Matrix::placing(Vec2 position, Vec2 scale, double degrees) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const double sin = std::sin(to_radians(degrees));
  const double cos = std::cos(to_radians(degrees));
  // With y downward a positive angle turns clockwise: 90 degrees takes (1, 0) to (0, 1).
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Matrix::apply(const Rect& box) const {
  if (box.empty()) return {};
  const Vec2 centre = apply(box.centre());
  // Absolute values keep the size positive under turns and mirroring: a 4 by 2 box turned by 90
  // degrees gets half sizes 1 and 2.
  const Vec2 half{(std::abs(a) * box.width + std::abs(c) * box.height) / 2,
                  (std::abs(b) * box.width + std::abs(d) * box.height) / 2};
  return Rect::between(centre - half, centre + half);
}

Matrix Matrix::inverse() const {
  const double determinant = a * d - b * c;
  // NaN spreads to all six fields, even through a product with 0.
  const double k = determinant != 0 ? 1 / determinant : std::nan("");
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

double Matrix::largest_scale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }

}  // namespace platform
