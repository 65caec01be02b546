/*
 * Wraps a Box2D body, converting between the caller's doubles and the engine's scaled floats.
 * While the body is alive its getters read the engine; `detach` stores their last values, and they
 * answer from those afterwards. Calls that move or push it do nothing once it is dead, and
 * otherwise check their numbers before the engine sees them. Adding a shape leads to
 * `update_mass`, which decides whether the body is static or dynamic.
 */
#include "platform/physics/body.h"

#include <algorithm>

#include "platform/physics/engine_shapes.h"
#include "platform/physics/simulation.h"

namespace platform {

using engine::require_sane;
using engine::scaled;
using engine::unscaled;

namespace {

Vec2 rotated(Vec2 v, double angle) {
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

}  // namespace

Body::Body(Simulation& simulation, b2Body* body, int id)
    : simulation_(&simulation), body_(body), id_(id) {}

void Body::destroy() {
  if (alive()) simulation_->destroy(shared_from_this());
}

void Body::detach() {
  // Must come first: the getters read the engine only while `body_` is set. The shapes themselves
  // stay, without fixtures, so references from the `add_` methods remain valid.
  last_ = {position(), centre(), velocity(), angle(), angular_velocity(), mass()};
  for (const auto& shape : shapes_) shape->fixture_ = nullptr;
  body_ = nullptr;
  simulation_ = nullptr;
}

Shape& Body::add_box(double half_width, double half_height, const Material& material) {
  const double x = half_width;
  const double y = half_height;
  return add_polygon({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, material);
}

Shape& Body::add_polygon(const std::vector<Vec2>& points, const Material& material) {
  return add(Shape::Kind::polygon, points, 0, material);
}

Shape& Body::add_circle(double radius, const Material& material, Vec2 centre) {
  return add(Shape::Kind::circle, {centre}, radius, material);
}

Shape& Body::add_loop(const std::vector<Vec2>& points, const Material& material) {
  return add(Shape::Kind::loop, points, 0, material);
}

Shape& Body::add(Shape::Kind kind, std::vector<Vec2> points, double radius,
                 const Material& material) {
  if (alive()) engine::require_unlocked(*body_->GetWorld());
  // The form and the material are checked before the shape is stored, so an `Error` from either
  // leaves the body as it was.
  const auto form = engine::make_shape(kind, points, radius);
  engine::check_material(*form, material);
  Shape& shape = *shapes_.emplace_back(new Shape(*this, kind, std::move(points), radius, material));
  // A dead body still gets the shape, so the caller has a valid reference, but the shape has no
  // fixture.
  if (!alive()) return shape;

  b2FixtureDef def;
  def.shape = form.get();
  // Leads from a fixture back to its shape. The address holds when `shapes_` grows, because the
  // vector stores pointers.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
  shape.id_ = simulation_->next_id();
  shape.fixture_ = body_->CreateFixture(&def);
  engine::apply_material(*shape.fixture_, material);
  update_mass();
  return shape;
}

// Needs a live body. One shape with a density is enough to make it dynamic; loops never count, and
// the ground stays static whatever its shapes weigh.
void Body::update_mass() {
  const bool has_mass = std::any_of(shapes_.begin(), shapes_.end(), [](const auto& shape) {
    return shape->kind() != Shape::Kind::loop && shape->material().density > 0;
  });
  const bool is_ground = this == simulation_->ground().get();
  body_->SetType(has_mass && !is_ground ? b2_dynamicBody : b2_staticBody);
  // `SetType` returns early when the type is unchanged, so without this a second shape on a
  // dynamic body would add no mass.
  body_->ResetMassData();
  simulation_->contacts().pairs().unsettle(body_);
  wake();
}

Vec2 Body::position() const { return alive() ? unscaled(body_->GetPosition()) : last_.position; }

double Body::angle() const { return alive() ? body_->GetAngle() : last_.angle; }

Vec2 Body::centre() const { return alive() ? unscaled(body_->GetWorldCenter()) : last_.centre; }

Rect Body::bounds() const {
  Rect box{position().x, position().y};
  for (const auto& shape : shapes_) box = box.united(shape->bounds());
  return box;
}

Vec2 Body::world_point(Vec2 local) const { return position() + world_vector(local); }

Vec2 Body::world_vector(Vec2 local) const { return rotated(local, angle()); }

// Undoes `world_point` in reverse order. For a body at (10, 5) turned by pi/2, local (1, 0) is
// world (10, 6); back again, (0, 1) turned by -pi/2 gives (1, 0).
Vec2 Body::local_point(Vec2 world) const { return rotated(world - position(), -angle()); }

void Body::set_transform(Vec2 position, double angle) {
  // Comes before the number check, so even a NaN is ignored on a dead body.
  if (!alive()) return;
  require_sane("a body's place", {position.x, position.y, angle});
  engine::require_unlocked(*body_->GetWorld());
  body_->SetTransform(scaled(position), static_cast<float>(angle));
  simulation_->contacts().pairs().unsettle(body_);
  simulation_->apply_bounds(*this);
  // What slept on it may have lost its floor.
  wake();
  // Box2D looks for new contacts during its step, so this list still names the neighbours of the
  // old place. Sensors hold nothing up and are passed over.
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    const b2Contact& contact = *edge->contact;
    if (!contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor()) {
      edge->other->SetAwake(true);
    }
  }
}

Vec2 Body::velocity() const {
  return alive() ? unscaled(body_->GetLinearVelocity()) : last_.velocity;
}

double Body::angular_velocity() const {
  return alive() ? body_->GetAngularVelocity() : last_.angular_velocity;
}

void Body::set_velocity(Vec2 velocity) {
  if (!alive()) return;
  require_sane("a velocity", {velocity.x, velocity.y});
  body_->SetLinearVelocity(scaled(velocity));
}

void Body::set_angular_velocity(double radians_per_second) {
  if (!alive()) return;
  require_sane("an angular velocity", {radians_per_second});
  body_->SetAngularVelocity(static_cast<float>(radians_per_second));
}

void Body::apply_force(Vec2 force, Vec2 world_point) {
  if (!alive()) return;
  require_sane("a force", {force.x, force.y, world_point.x, world_point.y});
  // The last argument wakes a sleeping body, which would otherwise ignore the force. Away from the
  // centre of mass it also turns the body.
  body_->ApplyForce(scaled(force), scaled(world_point), true);
}

void Body::apply_impulse(Vec2 impulse, Vec2 world_point) {
  if (!alive()) return;
  require_sane("an impulse", {impulse.x, impulse.y, world_point.x, world_point.y});
  body_->ApplyLinearImpulse(scaled(impulse), scaled(world_point), true);
}

void Body::apply_torque(double torque) {
  if (!alive()) return;
  require_sane("a torque", {torque});
  // A torque contains length squared, where a force contains length once, hence the area scale.
  body_->ApplyTorque(scaled(torque, engine::kArea), true);
}

double Body::mass() const { return alive() ? body_->GetMass() : last_.mass; }

void Body::set_density(double density) {
  for (const auto& shape : shapes_) {
    // Changes a copy of each shape's own material, so its other properties stay as they were.
    Material material = shape->material();
    material.density = density;
    shape->set_material(material);
  }
}

// A destroyed body keeps its last mass and so may not count as static; `alive` has to be asked
// before `body_` is used.
bool Body::awake() const { return !is_static() && alive() && !frozen() && body_->IsAwake(); }

void Body::wake() {
  if (alive()) body_->SetAwake(true);
}

// Read from the engine's enabled flag rather than stored here. A destroyed body is not frozen.
bool Body::frozen() const { return alive() && !body_->IsEnabled(); }

}  // namespace platform
