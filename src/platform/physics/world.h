#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"

namespace platform {

struct RayHit {
  ShapePtr shape;
  Vec2 point;
  Vec2 normal;
  /// 0 at the ray's start, 1 at its end.
  double fraction = 0;
};

/// The rigid-body world. The same calls always give the same run. In one step a body moves at most
/// 4 m and turns at most a quarter turn.
class World {
 public:
  using ShapeFilter = std::function<bool(const Shape&)>;

  /// A body whose origin leaves `bounds` freezes.
  World(const Rect& bounds, Vec2 gravity);
  /// Destroys every body and joint; those still held stay safe to use.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void set_contact_listener(std::shared_ptr<ContactListener> listener);
  /// Moves everything, clears the forces and reports the contacts. An error in the listener doesn't
  /// cut the step short: the first is thrown again at the end.
  void step(double seconds, int iterations);

  BodyPtr create_body(const BodyDef& def);
  /// A joint from a body to itself or to a destroyed body is an `Error`.
  JointPtr create_revolute_joint(const JointDef& def);
  /// `axis` is the direction of positive travel, in the world.
  JointPtr create_prismatic_joint(const JointDef& def, Vec2 axis);

  /// The static body at the origin that carries the terrain and anchors pins.
  const BodyPtr& ground() const;
  /// Snapshots in creation order, without the ground. Whoever destroys things during the walk
  /// checks `alive()`.
  std::vector<BodyPtr> bodies() const;
  std::vector<JointPtr> joints() const;

  /// The shapes whose tight boxes meet `box`, in creation order. A loop counts by its edges' boxes.
  std::vector<ShapePtr> query(const Rect& box) const;
  /// The nearest shape on the way that `accept` takes; without a filter, the nearest that is no
  /// sensor. A shape that holds `from` isn't hit.
  std::optional<RayHit> ray_cast(Vec2 from, Vec2 to, const ShapeFilter& accept = {}) const;

 private:
  std::shared_ptr<Simulation> simulation_;
};

}  // namespace platform
