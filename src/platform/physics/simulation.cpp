/*
 * Owns the Box2D world and keeps its bodies and joints in step with the game's own objects.
 * Creation adds to both sides; destruction detaches our object first, then frees Box2D's. A step
 * runs between the contact tracker's two calls, with the bounds applied before the second.
 */
#include "platform/physics/simulation.h"

#include <algorithm>

namespace platform {

Simulation::Simulation(const Rect& bounds, Vec2 gravity) : bounds_(bounds), world_({0, 0}) {
  engine::require_sane("gravity", {gravity.x, gravity.y});
  world_.SetGravity(engine::scaled(gravity));
  world_.SetContactListener(&contacts_);
  // The ground skips create_body(), so it is not in bodies_; it takes id 0.
  ground_ = make_body({});
}

Simulation::~Simulation() { shut_down(); }

// Only our own objects are cut loose: Box2D frees its side with its world, which may be in
// mid-step.
void Simulation::shut_down() {
  // The members are emptied before the walk, so a second call, as from the destructor after
  // World's own, finds only the ground.
  const auto joints = std::exchange(joints_, {});
  auto bodies = std::exchange(bodies_, {});
  bodies.push_back(ground_);
  for (const JointPtr& joint : joints) joint->detach();
  for (const BodyPtr& body : bodies) {
    body->joints_.clear();
    body->detach();
  }
  contacts_.set_listener(nullptr);
}

BodyPtr Simulation::make_body(const b2BodyDef& def) {
  return BodyPtr(new Body(*this, world_.CreateBody(&def), next_id()));
}

BodyPtr Simulation::create_body(const BodyDef& def) {
  engine::require_unlocked(world_);
  engine::require_sane("a body's place", {def.position.x, def.position.y, def.angle});
  engine::require_not_negative("a damping", {def.linear_damping, def.angular_damping});
  b2BodyDef made;
  made.position = engine::scaled(def.position);
  made.angle = static_cast<float>(def.angle);
  made.linearDamping = static_cast<float>(def.linear_damping);
  made.angularDamping = static_cast<float>(def.angular_damping);
  made.fixedRotation = def.fixed_rotation;
  made.allowSleep = def.allow_sleep;
  return bodies_.emplace_back(make_body(made));
}

JointPtr Simulation::create_joint(Joint::Kind kind, const JointDef& def, Vec2 axis) {
  if (def.a && def.a->alive() && def.a->simulation_ != this) {
    throw Error("physics: a joint between bodies of another world");
  }
  // The constructor runs before any list changes, so if it throws, no list holds the joint.
  // Afterwards the same pointer sits in three lists, and destroy() must clear all three.
  const JointPtr joint(new Joint(kind, def, axis));
  for (auto* list : {&joints_, &def.a->joints_, &def.b->joints_}) list->push_back(joint);
  def.a->wake();
  def.b->wake();
  return joint;
}

// By value: the list that the body is erased from may hold the caller's reference.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Simulation::destroy(BodyPtr body) {
  if (body == ground_) return;
  engine::require_unlocked(world_);
  // Joints go first: Box2D frees a body's joints along with it, which would leave our Joint
  // objects pointing at freed memory.
  for (const JointPtr& joint : body->joints()) joint->destroy();
  b2Body* engine_side = body->body_;
  body->detach();
  // The pair finder must drop the pointer before Box2D frees the body.
  contacts_.pairs().forget(engine_side);
  world_.DestroyBody(engine_side);
  std::erase(bodies_, body);
}

void Simulation::destroy(Joint& joint) {
  engine::require_unlocked(world_);
  // Keeps the joint alive while the lists let go of it, since `joint` is still read below. The
  // joint must be in joints_, for the result of the search is used unchecked.
  const JointPtr held = *std::ranges::find(joints_, &joint, &JointPtr::get);
  b2Joint* engine_side = joint.joint_;
  // Only a joint that kept its bodies from colliding has pairs to hand back. The bodies are read
  // here, while the Box2D joint still exists.
  if (!engine_side->GetCollideConnected()) {
    contacts_.pairs().loosen(engine_side->GetBodyA(), engine_side->GetBodyB());
  }
  joint.detach();
  world_.DestroyJoint(engine_side);
  for (auto* list : {&joints_, &joint.body_a()->joints_, &joint.body_b()->joints_}) {
    std::erase(*list, held);
  }
}

void Simulation::step(double seconds, int iterations) {
  engine::require_unlocked(world_);
  // A step of 0 shows up as an infinite reciprocal, which is why both values are passed.
  engine::require_not_negative("a time step", {seconds, 1 / seconds});
  steps_per_second_ = static_cast<float>(1 / seconds);
  contacts_.before_step(world_);
  world_.Step(static_cast<float>(seconds), iterations, iterations);
  for (const BodyPtr& body : bodies_) apply_bounds(*body);
  contacts_.after_step();
}

void Simulation::apply_bounds(Body& body) const {
  const bool outside = !body.is_static() && !bounds_.contains(body.position());
  // Disabling takes the body out of collision as well as motion. Box2D ignores the call when the
  // state is unchanged, so it can run for each body after every step.
  body.body_->SetEnabled(!outside);
  // Going to sleep also stops it.
  if (outside) body.body_->SetAwake(false);
}

}  // namespace platform
