#pragma once

#include <memory>
#include <vector>

#include "platform/core/geometry.h"

class b2Fixture;

namespace platform {

class Body;

struct Material {
  /// Kilograms per square metre. A body whose shapes all have density 0 is static.
  double density = 0;
  double friction = 0.2;
  double restitution = 0;
  /// Shapes that share a negative group never push each other; they are still reported.
  int group = 0;
  /// Reports contacts and never pushes back. Its density counts towards the mass.
  bool sensor = false;
};

/// One piece of a body. It lives as long as its `Body` object does.
class Shape {
 public:
  enum class Kind { polygon, circle, loop };

  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;

  Body& body() const { return body_; }
  /// Rises in creation order, across all bodies.
  int id() const { return id_; }
  Kind kind() const { return kind_; }
  /// 0 unless it is a circle.
  double radius() const { return radius_; }
  const Material& material() const { return material_; }
  bool is_sensor() const { return material_.sensor; }
  /// The body's mass follows, and with it whether the body is static.
  void set_material(const Material& material);

  /// The point test, at the body's present place. A loop has no inside.
  bool contains(Vec2 world_point) const;
  /// The tight box round it, in the world.
  Rect bounds() const;
  /// A closed outline in the world, for drawing; a circle's is a polygon.
  std::vector<Vec2> outline() const;

 private:
  friend class Body;
  Shape(Body& body, Kind kind, std::vector<Vec2> points, double radius, const Material& material);

  Body& body_;
  Kind kind_;
  std::vector<Vec2> points_;  // In the body's frame; a circle's centre.
  double radius_;
  Material material_;
  int id_ = 0;
  b2Fixture* fixture_ = nullptr;
};

/// Keeps the shape's body object alive.
using ShapePtr = std::shared_ptr<Shape>;

}  // namespace platform
