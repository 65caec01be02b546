/*
 * Answers point, box and outline questions from the shape's own points, without asking the Box2D
 * fixture. The points stay in the body's frame, so each answer goes through the body's present
 * place. A new material travels on to the fixture and the body's mass.
 */
#include "platform/physics/shape.h"

#include "platform/core/numbers.h"
#include "platform/physics/body.h"
#include "platform/physics/engine_shapes.h"

namespace platform {

Shape::Shape(Body& body, Kind kind, std::vector<Vec2> points, double radius,
             const Material& material)
    : body_(body), kind_(kind), points_(std::move(points)), radius_(radius), material_(material) {}

void Shape::set_material(const Material& material) {
  if (!body_.alive()) return;
  engine::require_unlocked(*fixture_->GetBody()->GetWorld());
  // Both checks run before anything changes, so if one throws, material_ and the fixture still
  // agree.
  engine::check_material(*fixture_->GetShape(), material);
  material_ = material;
  engine::apply_material(*fixture_, material);
  body_.update_mass();
}

bool Shape::contains(Vec2 world_point) const {
  if (kind_ == Kind::loop) return false;
  const Vec2 local = body_.local_point(world_point);
  if (kind_ == Kind::circle) return (local - points_.front()).length() <= radius_;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vec2 edge = points_[(i + 1) % points_.size()] - points_[i];
    const Vec2 to_point = local - points_[i];
    // The points must be convex and run counter-clockwise, with y up. Edge (2, 0) and offset (1,
    // -1) give -2 against 0: outside. A point on an edge is inside; a NaN is not.
    if (!(edge.x * to_point.y >= edge.y * to_point.x)) return false;
  }
  return true;
}

Rect Shape::bounds() const {
  Vec2 low = body_.world_point(points_.front());
  Vec2 high = low;
  for (const Vec2 local : points_) {
    const Vec2 point = body_.world_point(local);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  // A circle has only its centre in points_, so the margin alone makes its box.
  const Vec2 margin{radius_, radius_};
  return Rect::between(low - margin, high + margin);
}

std::vector<Vec2> Shape::outline() const {
  constexpr int kCircleSides = 24;
  std::vector<Vec2> outline = points_;
  if (kind_ == Kind::circle) {
    outline.clear();
    for (int i = 0; i < kCircleSides; ++i) {
      const double angle = 2 * kPi * i / kCircleSides;
      outline.push_back(points_.front() + Vec2{std::cos(angle), std::sin(angle)} * radius_);
    }
  }
  for (Vec2& point : outline) point = body_.world_point(point);
  return outline;
}

}  // namespace platform
