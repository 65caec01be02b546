#pragma once

#include <memory>
#include <optional>

#include "platform/core/geometry.h"
#include "platform/physics/body.h"
#include "platform/physics/user_data.h"

class b2Joint;

namespace platform {

/// Drives body B relative to body A: radians per second and a torque on a revolute joint, metres
/// per second and a force on a prismatic one.
struct JointMotor {
  double speed = 0;
  double max_effort = 0;
};

/// Radians or metres from where the bodies stand when the joint is made.
struct JointLimits {
  double lower = 0;
  double upper = 0;
};

struct JointDef {
  BodyPtr a;
  BodyPtr b;
  /// In the world.
  Vec2 anchor;
  std::optional<JointMotor> motor;
  std::optional<JointLimits> limits;
  bool collide_connected = false;
};

/// A pin or a slider; made by `World`. Like a body, it stays safe to use once destroyed.
class Joint : public UserData {
 public:
  enum class Kind { revolute, prismatic };

  Joint(const Joint&) = delete;
  Joint& operator=(const Joint&) = delete;

  bool alive() const { return joint_ != nullptr; }
  void destroy();

  Kind kind() const { return kind_; }
  const BodyPtr& body_a() const { return def_.a; }
  const BodyPtr& body_b() const { return def_.b; }
  /// Where it holds body B, in the world.
  Vec2 anchor() const { return def_.b->world_point(anchor_on_b_); }
  bool collide_connected() const { return def_.collide_connected; }

  /// The force on body B in the last step, in newtons.
  Vec2 reaction_force() const;
  /// How far B has turned or slid relative to A since the joint was made.
  double travel() const;

  const std::optional<JointMotor>& motor() const { return def_.motor; }
  const std::optional<JointLimits>& limits() const { return def_.limits; }
  void set_motor(std::optional<JointMotor> motor);
  void set_limits(std::optional<JointLimits> limits);

 private:
  friend class Simulation;
  Joint(Kind kind, const JointDef& def, Vec2 axis);
  void detach();

  Kind kind_;
  JointDef def_;
  Vec2 anchor_on_b_;
  b2Joint* joint_ = nullptr;
  Vec2 last_reaction_force_;
  double last_travel_ = 0;
};

}  // namespace platform
