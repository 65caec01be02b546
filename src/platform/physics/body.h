#pragma once

#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/physics/shape.h"
#include "platform/physics/user_data.h"

class b2Body;

namespace platform {

class Joint;
class Simulation;
using JointPtr = std::shared_ptr<Joint>;

struct BodyDef {
  Vec2 position;
  double angle = 0;
  double linear_damping = 0;
  double angular_damping = 0;
  bool fixed_rotation = false;
  bool allow_sleep = true;
};

/// A rigid body, in metres, kilograms, seconds and radians; made by `World::create_body`.
///
/// A destroyed body stays safe to use: its getters give their last values and its setters do
/// nothing. NaN, infinities and degenerate shapes are refused with an `Error`.
class Body : public UserData, public std::enable_shared_from_this<Body> {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  bool alive() const { return body_ != nullptr; }
  /// Takes it and its joints out of the world. The ground body stays.
  void destroy();
  /// Rises in creation order, and is never used again in the same world.
  int id() const { return id_; }

  /// The mass follows the shapes: the body is static until one of them has a density.
  Shape& add_box(double half_width, double half_height, const Material& material);
  /// The convex hull of three to eight points of the body's frame, in any order.
  Shape& add_polygon(const std::vector<Vec2>& points, const Material& material);
  Shape& add_circle(double radius, const Material& material, Vec2 centre = {});
  /// Massless terrain, closed and solid from outside in either winding. Two points make one edge
  /// that is solid from both sides.
  Shape& add_loop(const std::vector<Vec2>& points, const Material& material);
  /// In creation order.
  const std::vector<std::unique_ptr<Shape>>& shapes() const { return shapes_; }
  /// A snapshot, in creation order.
  std::vector<JointPtr> joints() const { return joints_; }
  bool has_joints() const { return !joints_.empty(); }

  /// The origin of the body's frame.
  Vec2 position() const;
  double angle() const;
  /// The centre of mass, in the world.
  Vec2 centre() const;
  /// The tight box round all its shapes.
  Rect bounds() const;
  Vec2 world_point(Vec2 local) const;
  Vec2 world_vector(Vec2 local) const;
  Vec2 local_point(Vec2 world) const;
  void set_transform(Vec2 position, double angle);
  void set_position(Vec2 position) { set_transform(position, angle()); }
  void set_angle(double angle) { set_transform(position(), angle); }

  Vec2 velocity() const;
  double angular_velocity() const;
  void set_velocity(Vec2 velocity);
  void set_angular_velocity(double radians_per_second);

  /// Forces and torques act for the next step only. Without a point they act at the centre.
  void apply_force(Vec2 force) { apply_force(force, centre()); }
  void apply_force(Vec2 force, Vec2 world_point);
  void apply_impulse(Vec2 impulse) { apply_impulse(impulse, centre()); }
  void apply_impulse(Vec2 impulse, Vec2 world_point);
  void apply_torque(double torque);

  /// 0 for a static body.
  double mass() const;
  bool is_static() const { return mass() == 0; }
  /// Gives every shape this density: 0 makes the body static, more makes it move.
  void set_density(double density);

  bool awake() const;
  void wake();
  /// It left the world's bounds: it stands still and touches nothing until it is placed inside.
  bool frozen() const;

 private:
  friend class Joint;
  friend class Shape;
  friend class Simulation;
  Body(Simulation& simulation, b2Body* body, int id);

  Shape& add(Shape::Kind kind, std::vector<Vec2> points, double radius, const Material& material);
  void update_mass();
  void detach();

  struct LastValues {
    Vec2 position, centre, velocity;
    double angle = 0, angular_velocity = 0, mass = 0;
  };

  Simulation* simulation_;
  b2Body* body_;
  int id_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<JointPtr> joints_;
  LastValues last_;
};

using BodyPtr = std::shared_ptr<Body>;

}  // namespace platform
