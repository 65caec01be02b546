#pragma once

#include <vector>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/engine.h"
#include "platform/physics/joint.h"

namespace platform {

/// The inside of a `World`: Box2D's world, and the life and death of what is in it.
class Simulation {
 public:
  Simulation(const Rect& bounds, Vec2 gravity);
  ~Simulation();

  BodyPtr create_body(const BodyDef& def);
  JointPtr create_joint(Joint::Kind kind, const JointDef& def, Vec2 axis);
  void destroy(BodyPtr body);
  void destroy(Joint& joint);
  /// Lets go of the listener and of everything in the world.
  void shut_down();

  void step(double seconds, int iterations);
  /// Freezes a moving body that is outside the bounds, and thaws one that is inside.
  void apply_bounds(Body& body) const;

  int next_id() { return next_id_++; }
  float steps_per_second() const { return steps_per_second_; }
  const b2World& engine_world() const { return world_; }
  engine::ContactTracker& contacts() { return contacts_; }
  const BodyPtr& ground() const { return ground_; }
  const std::vector<BodyPtr>& bodies() const { return bodies_; }
  const std::vector<JointPtr>& joints() const { return joints_; }

 private:
  BodyPtr make_body(const b2BodyDef& def);

  Rect bounds_;
  engine::ContactTracker contacts_;
  b2World world_;
  int next_id_ = 0;
  float steps_per_second_ = 0;
  BodyPtr ground_;
  std::vector<BodyPtr> bodies_;
  std::vector<JointPtr> joints_;
};

}  // namespace platform
