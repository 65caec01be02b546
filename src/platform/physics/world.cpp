/*
 * Forwards the public calls to a shared Simulation, and answers box queries and ray casts by
 * walking Box2D's tree and handing out shapes that keep their bodies alive. The simulation is
 * shared so that a step can hold it to its end, even when a listener destroys the World meanwhile.
 */
#include "platform/physics/world.h"

#include <algorithm>

#include "platform/physics/overlaps.h"
#include "platform/physics/simulation.h"

namespace platform {
namespace {

// The pointer shares the body's ownership but points at the shape, so holding a shape holds its
// whole body.
ShapePtr share(Shape& shape) { return {shape.body().shared_from_this(), &shape}; }

std::vector<ShapePtr> in_creation_order(std::vector<ShapePtr> found) {
  // A loop can be found once for each edge, and unique() drops only neighbours. Sorting by id
  // brings the repeats together: ids 7, 3, 7 become 3, 7, 7 and then 3, 7.
  std::ranges::sort(found, {}, [](const ShapePtr& item) { return item->id(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Box2D reports fixtures along a ray in no fixed order. Each accepted hit shortens the ray to
// itself, so a later report can only be nearer, and the last one stored is the nearest: after a
// hit at 0.6, one at 0.3 replaces it, but one at 0.8 is no longer reported.
class NearestHit : public b2RayCastCallback {
 public:
  explicit NearestHit(const World::ShapeFilter& accept) : accept_(accept) {}
  const std::optional<RayHit>& hit() const { return hit_; }

 private:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // Box2D takes -1 as "ignore this fixture" and leaves the ray's length as it was.
    constexpr float kSkip = -1;
    Shape& shape = engine::shape_of(fixture);
    if (accept_ ? !accept_(shape) : shape.is_sensor()) return kSkip;
    hit_ = {share(shape), engine::unscaled(point), engine::direction(normal), fraction};
    return fraction;
  }

  // Only a reference, so the filter must outlive the cast.
  const World::ShapeFilter& accept_;
  std::optional<RayHit> hit_;
};

}  // namespace

World::World(const Rect& bounds, Vec2 gravity)
    : simulation_(std::make_shared<Simulation>(bounds, gravity)) {}

// Called outright, because a running step may still hold the simulation and delay its destructor.
World::~World() { simulation_->shut_down(); }

void World::set_contact_listener(std::shared_ptr<ContactListener> listener) {
  simulation_->contacts().set_listener(std::move(listener));
}

void World::step(double seconds, int iterations) {
  // The listener may destroy this world.
  const auto simulation = simulation_;
  simulation->step(seconds, iterations);
}

BodyPtr World::create_body(const BodyDef& def) { return simulation_->create_body(def); }

JointPtr World::create_revolute_joint(const JointDef& def) {
  return simulation_->create_joint(Joint::Kind::revolute, def, {});
}

JointPtr World::create_prismatic_joint(const JointDef& def, Vec2 axis) {
  return simulation_->create_joint(Joint::Kind::prismatic, def, axis);
}

const BodyPtr& World::ground() const { return simulation_->ground(); }

std::vector<BodyPtr> World::bodies() const { return simulation_->bodies(); }

std::vector<JointPtr> World::joints() const { return simulation_->joints(); }

std::vector<ShapePtr> World::query(const Rect& box) const {
  engine::require_sane("a query box", {box.x, box.y, box.width, box.height});
  const b2AABB area{engine::scaled({box.x, box.y}), engine::scaled({box.right(), box.bottom()})};
  std::vector<ShapePtr> found;
  engine::for_each_piece_in(simulation_->engine_world(), area, [&](engine::Piece piece) {
    // Box2D's boxes include a skin.
    Shape& shape = engine::shape_of(piece.fixture);
    if (shape.bounds().meets(box)) found.push_back(share(shape));
  });
  return in_creation_order(std::move(found));
}

std::optional<RayHit> World::ray_cast(Vec2 from, Vec2 to, const ShapeFilter& accept) const {
  engine::require_sane("a ray", {from.x, from.y, to.x, to.y});
  const b2Vec2 start = engine::scaled(from);
  const b2Vec2 end = engine::scaled(to);
  // Box2D asserts that a ray has length. The test comes after scaling, since two distinct points
  // can round to the same float.
  if (b2DistanceSquared(start, end) == 0) return std::nullopt;
  NearestHit nearest(accept);
  simulation_->engine_world().RayCast(&nearest, start, end);
  return nearest.hit();
}

}  // namespace platform
