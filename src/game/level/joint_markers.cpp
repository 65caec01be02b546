/*
 * Finds the joint markers among the root's children by their names and joins whatever bodies have
 * shapes at the marker's place. A marker's name also carries flags for motor, limits and strength,
 * whose digits are scaled by the units of its kind of joint. The bodies must already be in the
 * world, since they are found by querying it.
 */
#include "game/level/joint_markers.h"

#include <cmath>

#include "game/level/marker.h"
#include "game/model/text.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::JointDef;
using platform::ShapePtr;
using platform::World;

constexpr std::size_t kMostShapes = 10;

/// What the numbers in a marker's name mean for one kind of joint.
struct Units {
  double speed;
  double max_effort;
  double limit;
};

// With kPin, "klb2_motor200_limit050" gives a speed of 200 * 0.1 = 20 and limits of 50 degrees
// either way, in radians. With kSlider the same digits give -2 and 0.5.
constexpr Units kGroundPin{0.1, 100'000, platform::to_radians(1)};
constexpr Units kPin{0.1, 1'000'000, platform::to_radians(1)};
constexpr Units kSlider{-0.01, 200, 0.01};

int number_after(std::string_view name, std::string_view flag) {
  return digit_field(name, name.find(flag) + flag.size(), 3);
}

// "klb2_motor200_limit050": the letter after "moto" is the direction.
JointDef read_flags(std::string_view name, const Units& units) {
  JointDef def;
  if (holds(name, "moto")) {
    // The direction and the digits are read at fixed places, 9 and 10 to 12, so the motor flag has
    // to follow straight after "klb2_". The limit is searched for and may stand anywhere.
    const double direction = name.size() > 9 && name[9] == 'l' ? -1 : 1;
    def.motor = {digit_field(name, 10, 3) * units.speed * direction, units.max_effort};
  }
  if (holds(name, "limit")) {
    const double limit = number_after(name, "limit") * units.limit;
    def.limits = {-limit, limit};
  }
  return def;
}

std::vector<ShapePtr> shapes_near(const World& world, Vec2 point, double reach) {
  // The query covers a square of twice `reach` a side, so a shape found here needn't hold the
  // point itself; pair_up checks that separately.
  const Vec2 corner{reach, reach};
  std::vector<ShapePtr> shapes =
      world.query(platform::Rect::between(point - corner, point + corner));
  // The terrain is the ground's own, and a zone would nail down whatever stands in it.
  std::erase_if(shapes, [](const ShapePtr& shape) {
    const BodyClip* clip = find_record(shape->body());
    return !clip || clip->meno == "mierkotvorca" || clip->meno == "achievement";
  });
  if (shapes.size() > kMostShapes) shapes.resize(kMostShapes);
  return shapes;
}

/// Sets the two bodies of `def`, if the shapes are of two bodies and both hold the point.
bool pair_up(JointDef& def, const ShapePtr& a, const ShapePtr& b, Vec2 point) {
  // Both bodies are set even when the result is false, so `def` is fit for a joint only after
  // true. Two shapes of one body are refused.
  def.a = a->body().shared_from_this();
  def.b = b->body().shared_from_this();
  return def.a != def.b && a->contains(point) && b->contains(point);
}

void pin_to_ground(World& world, std::string_view name, const Place& place) {
  JointDef def = read_flags(name, kGroundPin);
  def.a = world.ground();
  def.anchor = place.at;
  // The ground body also carries the terrain, so the pinned body has to go on colliding with it.
  def.collide_connected = true;
  for (const ShapePtr& shape : shapes_near(world, place.at, 0.01)) {
    def.b = shape->body().shared_from_this();
    // Each shape found gets its own joint, so a body with two shapes here is pinned twice.
    const platform::JointPtr joint = world.create_revolute_joint(def);
    if (!holds(name, "x")) joint->set_data(std::make_shared<JointRecord>());
  }
}

void pin_together(World& world, std::string_view name, const Place& place) {
  JointDef def = read_flags(name, kPin);
  def.anchor = place.at;
  JointRecord strength;
  if (holds(name, "$")) strength = {.jemnost = true, .pevnost = number_after(name, "$")};
  const std::vector<ShapePtr> shapes = shapes_near(world, place.at, 0.1);
  // Only neighbours in the list are paired: shapes A, B and C give A with B and B with C, but not
  // A with C.
  for (std::size_t i = 1; i < shapes.size(); ++i) {
    if (!pair_up(def, shapes[i - 1], shapes[i], place.at)) continue;
    if (holds(name, "o") && (record(def.a).kocka || record(def.b).kocka)) continue;
    // Each joint gets its own copy of the record, so a change to one joint's strength doesn't
    // reach the others.
    world.create_revolute_joint(def)->set_data(std::make_shared<JointRecord>(strength));
  }
}

void slide(World& world, std::string_view name, const Place& place) {
  JointDef def = read_flags(name, kSlider);
  const std::vector<ShapePtr> shapes = shapes_near(world, place.at, 0.1);
  for (std::size_t i = 1; i < std::min<std::size_t>(shapes.size(), 3); ++i) {
    if (!pair_up(def, shapes[i - 1], shapes[i], place.at)) continue;
    // The anchor is the first body's centre, not the marker; the marker gives only the axis, which
    // is (0, 1) at angle 0 and (1, 0) at 90 degrees.
    def.anchor = def.a->centre();
    world.create_prismatic_joint(def, {std::sin(place.angle), std::cos(place.angle)});
  }
}

struct Pass {
  std::string_view text;
  void (*join)(World&, std::string_view name, const Place&);
};

constexpr Pass kPasses[] = {{"klb1", pin_to_ground}, {"klb2", pin_together}, {"klb3", slide}};

}  // namespace

void make_joints(Game& game) {
  // The kinds are made one after the other, whatever the order of the markers on the root.
  for (const Pass& pass : kPasses) {
    for (const auto& child : game.root.children()) {
      if (!holds(child->name, pass.text)) continue;
      child->set_visible(false);
      pass.join(*game.the_world, child->name, place_of(*child));
    }
  }
}

}  // namespace game
