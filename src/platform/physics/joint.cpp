/*
 * Wraps a Box2D revolute or prismatic joint between two bodies, converting between the caller's
 * units and the halved lengths inside Box2D. The constructor validates everything first, then
 * creates the Box2D joint and sends motor and limits through the same setters that callers use.
 * `joint_` being set means alive: after detach the readings return their last values and the
 * setters do nothing.
 */
#include "platform/physics/joint.h"

#include "platform/physics/engine.h"
#include "platform/physics/simulation.h"

namespace platform {

using engine::kArea;
using engine::kLength;
using engine::scaled;

namespace {

// Neither cast is checked, so `kind_` must be tested first.
b2RevoluteJoint& as_pin(b2Joint* joint) { return static_cast<b2RevoluteJoint&>(*joint); }
b2PrismaticJoint& as_slider(b2Joint* joint) { return static_cast<b2PrismaticJoint&>(*joint); }

void check(const std::optional<JointMotor>& motor) {
  if (!motor) return;
  engine::require_sane("a motor's speed", {motor->speed});
  engine::require_not_negative("a motor's effort", {motor->max_effort});
}

void check(const std::optional<JointLimits>& limits) {
  // The difference covers both bounds: 2 to 1 gives -1 and throws, and a NaN or infinite bound
  // fails as well.
  if (limits) engine::require_not_negative("a joint's range", {limits->upper - limits->lower});
}

void check(const JointDef& def) {
  if (!def.a || !def.b || !def.a->alive() || !def.b->alive()) {
    throw Error("physics: a joint needs two living bodies");
  }
  if (def.a == def.b) throw Error("physics: a joint from a body to itself");
  engine::require_sane("a joint's anchor", {def.anchor.x, def.anchor.y});
  check(def.motor);
  check(def.limits);
}

}  // namespace

Joint::Joint(Kind kind, const JointDef& def, Vec2 axis) : kind_(kind), def_(def) {
  check(def);
  b2Body* a = def.a->body_;
  b2Body* b = def.b->body_;
  if (a->GetWorld() != b->GetWorld()) throw Error("physics: a joint between two worlds");
  engine::require_unlocked(*a->GetWorld());

  if (kind == Kind::revolute) {
    b2RevoluteJointDef pin;
    pin.Initialize(a, b, scaled(def.anchor));
    pin.collideConnected = def.collide_connected;
    joint_ = a->GetWorld()->CreateJoint(&pin);
  } else {
    // The reciprocal catches an axis of no length, as 1 / 0 is infinite.
    engine::require_sane("a slider's axis", {axis.x, axis.y, 1 / axis.length()});
    b2PrismaticJointDef slider;
    // Dividing by kLength cancels the halving in scaled(), so the axis stays a unit vector: (3, 4)
    // becomes (0.6, 0.8), then (1.2, 1.6), then (0.6, 0.8).
    slider.Initialize(a, b, scaled(def.anchor), scaled(axis / axis.length() / kLength));
    slider.collideConnected = def.collide_connected;
    joint_ = a->GetWorld()->CreateJoint(&slider);
  }
  anchor_on_b_ = def.b->local_point(def.anchor);
  // Both values passed check(def) above, so the setters' checks can't throw once the Box2D joint
  // exists.
  set_motor(def.motor);
  set_limits(def.limits);
}

void Joint::destroy() {
  if (alive()) def_.a->simulation_->destroy(*this);
}

void Joint::detach() {
  // Both readings need `joint_`, so they are taken before it is cleared.
  last_reaction_force_ = reaction_force();
  last_travel_ = travel();
  joint_ = nullptr;
}

Vec2 Joint::reaction_force() const {
  if (!alive()) return last_reaction_force_;
  return engine::unscaled(joint_->GetReactionForce(def_.a->simulation_->steps_per_second()));
}

double Joint::travel() const {
  if (!alive()) return last_travel_;
  if (kind_ == Kind::revolute) return as_pin(joint_).GetJointAngle();
  // Angles need no scaling, but a slide of 1.5 inside Box2D is 3 metres.
  return as_slider(joint_).GetJointTranslation() / kLength;
}

void Joint::set_motor(std::optional<JointMotor> motor) {
  if (!alive()) return;
  check(motor);
  def_.motor = motor;
  const auto [speed, effort] = motor.value_or(JointMotor{});
  if (kind_ == Kind::revolute) {
    as_pin(joint_).EnableMotor(motor.has_value());
    as_pin(joint_).SetMotorSpeed(static_cast<float>(speed));
    // A torque of 8 becomes 2 inside, while a slider's force of 8 becomes 4.
    as_pin(joint_).SetMaxMotorTorque(scaled(effort, kArea));
  } else {
    as_slider(joint_).EnableMotor(motor.has_value());
    as_slider(joint_).SetMotorSpeed(scaled(speed, kLength));
    as_slider(joint_).SetMaxMotorForce(scaled(effort, kLength));
  }
}

void Joint::set_limits(std::optional<JointLimits> limits) {
  if (!alive()) return;
  check(limits);
  def_.limits = limits;
  // Without limits both bounds are set to 0, which has no effect while the limit is disabled.
  const auto [lower, upper] = limits.value_or(JointLimits{});
  if (kind_ == Kind::revolute) {
    as_pin(joint_).EnableLimit(limits.has_value());
    as_pin(joint_).SetLimits(static_cast<float>(lower), static_cast<float>(upper));
  } else {
    as_slider(joint_).EnableLimit(limits.has_value());
    as_slider(joint_).SetLimits(scaled(lower, kLength), scaled(upper, kLength));
  }
}

}  // namespace platform
