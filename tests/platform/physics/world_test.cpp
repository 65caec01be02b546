/*
 * Checks the world's mechanics through its public calls: motion, terrain, joints, queries and the
 * handling of bad or late calls. A test places bodies, runs steps of 1/17 s and compares the
 * outcome with a hand calculation, so 17 steps make one second. Gravity is 20 m/s² towards
 * positive y, and a box() of the default material has a mass of 4. Handles to bodies and joints
 * may outlive what they stand for.
 */
#include <gmock/gmock.h>

#include <functional>

#include "physics_fixture.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Physics = PhysicsFixture;

TEST_F(Physics, ABulletKeepsItsSpeed) {
  const BodyPtr bullet = box({0, 0});
  bullet->set_velocity({40, 0});
  // At 40 m/s it covers 2.35 m a step, more than its own width; neither a speed cap nor damping
  // may show. Gravity adds 20 m/s in the second.
  run(17);
  EXPECT_NEAR(bullet->velocity().x, 40, 1e-3);
  EXPECT_NEAR(bullet->position().x, 40, 1e-2);
  EXPECT_NEAR(bullet->velocity().y, 20, 1e-2);
}

TEST_F(Physics, ForcesAreInGameUnitsAndLastOneStep) {
  const BodyPtr body = box({0, 0});
  EXPECT_NEAR(body->mass(), 4, 1e-5);
  body->apply_impulse({8, 0});
  // The impulse gives 8/4 = 2 m/s. The force gives 68/4/17 = 1 m/s in one step; if it lasted all
  // three, the speed would be 5 instead of 3.
  body->apply_force({4 * 17, 0});
  const double inertia = 4 * (2 * 2 + 2 * 2) / 12.0;
  body->apply_torque(inertia * 17);
  run(3);
  EXPECT_NEAR(body->velocity().x, 3, 1e-4);
  EXPECT_NEAR(body->angular_velocity(), 1, 1e-4);
}

TEST_F(Physics, TerrainHoldsABoxHoweverItIsDrawn) {
  // The same top edge at y = 0 in both windings, with repeated points, as a bare segment and as
  // points on one line.
  const std::vector<std::vector<Vec2>> loops = {
      {{-5, 0}, {5, 0}, {5, 3}, {-5, 3}},
      {{-5, 3}, {5, 3}, {5, 0}, {-5, 0}},
      {{-5, 0}, {-5, 0}, {5, 0}, {0, 3}, {-5, 0}},
      {{5, 0}, {-5, 0}},
      {{-5, 0}, {0, 0}, {5, 0}},
  };
  double x = 0;
  for (std::vector<Vec2> loop : loops) {
    // The loops are 10 m wide, so at 20 m apart they and their boxes keep clear of each other.
    x += 20;
    for (Vec2& point : loop) point.x += x;
    world->ground()->add_loop(loop, {});
    const BodyPtr body = box({x, -30});
    run(60);
    EXPECT_NEAR(body->position().y, -1, 0.05) << "the loop at " << x;
  }
}

TEST_F(Physics, DensityDecidesWhetherABodyMoves) {
  const BodyPtr body = box({0, 0}, {.density = 0});
  run(5);
  EXPECT_EQ(body->position().y, 0);
  body->set_density(2);
  run(5);
  EXPECT_NEAR(body->mass(), 8, 1e-5);
  const double fallen = body->position().y;
  EXPECT_GT(fallen, 0.5);
  body->set_density(0);
  run(5);
  EXPECT_EQ(body->position().y, fallen);
}

TEST_F(Physics, ABodyOutsideTheBoundsFreezesUntilPlacedInside) {
  const BodyPtr body = box({0, 999});
  // Free fall would carry it about 86 m in these steps, so freezing has to stop it just past the
  // edge at 1000.
  run(50);
  EXPECT_TRUE(body->frozen());
  EXPECT_LT(body->position().y, 1001);
  EXPECT_EQ(body->velocity(), Vec2{});
  body->set_position({0, 0});
  run(5);
  EXPECT_GT(body->position().y, 0.5);
}

TEST_F(Physics, ASleeperFallsWhenItsFloorIsMovedAway) {
  const BodyPtr floor = box({0, 1}, {});
  const BodyPtr sleeper = box({0, -1});
  run(60);
  ASSERT_FALSE(sleeper->awake());
  floor->set_position({30, 1});
  run(10);
  EXPECT_GT(sleeper->position().y, 1);
}

TEST_F(Physics, BadInputIsRefusedAndLeavesTheWorldUsable) {
  const BodyPtr a = box({0, 0});
  const BodyPtr b = box({5, 0});
  const BodyPtr dead = box({9, 0});
  dead->destroy();
  const std::vector<std::function<void()>> cases = {
      [&] { a->add_box(0, 1, kWood); },
      [&] { a->add_polygon({}, kWood); },
      [&] {
        a->add_polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, kWood);
      },
      [&] {
        a->add_polygon({{0, 0}, {1, 0}, {NAN, 1}}, kWood);
      },
      [&] {
        world->create_body({})->add_circle(0.01, kWood, {900, 0});
      },
      [&] { a->add_circle(0, kWood); },
      [&] { a->add_circle(1, {.density = -1}); },
      [&] {
        a->add_loop({{1, 1}, {1, 1}}, {});
      },
      [&] {
        a->set_position({NAN, 0});
      },
      [&] {
        a->set_velocity({INFINITY, 0});
      },
      [&] {
        // Finite as a double, but far beyond the largest float, about 3.4e38.
        a->apply_force({0, 1e300});
      },
      [&] { world->create_body({.angle = NAN}); },
      [&] {
        world->create_revolute_joint({a, a});
      },
      [&] {
        world->create_revolute_joint({a, dead});
      },
      [&] {
        world->create_revolute_joint({.a = a, .b = b, .limits = JointLimits{1, -1}});
      },
      [&] {
        world->create_prismatic_joint({a, b}, {0, 0});
      },
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_THROW(cases[i](), Error) << "case " << i;
  // One second of plain falling shows that no refused shape, joint, force or velocity left a
  // trace.
  run(17);
  EXPECT_EQ(a->shapes().size(), 1u);
  EXPECT_TRUE(world->joints().empty());
  EXPECT_NEAR(a->velocity().y, 20, 1e-2);
}

TEST_F(Physics, DestroyedThingsStaySafe) {
  const BodyPtr body = box({3, 4});
  const BodyPtr other = box({5, 4});
  const JointPtr joint = world->create_revolute_joint({body, other, {4, 4}});
  body->set_data(std::make_shared<int>(7));
  body->destroy();
  body->destroy();
  // This has no effect on a destroyed body: its position stays (3, 4), and its data can still be
  // read.
  body->set_position({0, 0});
  joint->destroy();
  run(1);
  EXPECT_FALSE(joint->alive());
  EXPECT_FALSE(other->has_joints());
  EXPECT_THAT(world->bodies(), ElementsAre(other));
  EXPECT_EQ(body->position(), (Vec2{3, 4}));
  EXPECT_EQ(*body->data<int>(), 7);
  EXPECT_THROW(body->data<double>(), Error);

  const JointPtr pin = world->create_revolute_joint({world->ground(), other});
  world.reset();
  other->apply_impulse({1, 1});
  pin->destroy();
  EXPECT_FALSE(other->alive());
  EXPECT_EQ(other->mass(), 4);
}

TEST_F(Physics, APinCarriesTheWeightAndItsMotorTurnsItToTheLimit) {
  const BodyPtr body = box({0, 0});
  const JointPtr pin = world->create_revolute_joint({.a = world->ground(),
                                                     .b = body,
                                                     .motor = JointMotor{-1.5, 1e5},
                                                     .limits = JointLimits{-2, 2}});
  run(17);
  // The pin holds up 4 × 20 = 80 N, and up is negative y.
  EXPECT_NEAR(pin->reaction_force().y, -4 * 20, 0.1);
  EXPECT_NEAR(body->angle(), -1.5, 0.01);
  // Another second at -1.5 rad/s would reach -3, so the lower limit of -2 stops it.
  run(17);
  EXPECT_NEAR(pin->travel(), -2, 0.05);
}

TEST_F(Physics, ASliderLiftsWhatItsMotorIsStrongEnoughFor) {
  const auto lift = [&](double x, double force) {
    return world->create_prismatic_joint(
        {world->ground(), box({x, 0}), {x, 0}, JointMotor{2, force}, JointLimits{0, 3}}, {0, -5});
  };
  // Each box weighs 80 N: a motor of 70 can't lift it, so it rests at the lower limit, while one
  // of 100 raises it at 2 m/s, whatever the length of the axis (0, -5).
  const JointPtr weak = lift(0, 70);
  const JointPtr strong = lift(10, 100);
  run(17);
  EXPECT_NEAR(strong->body_b()->velocity().y, -2, 0.01);
  run(34);
  EXPECT_NEAR(strong->travel(), 3, 0.05);
  EXPECT_NEAR(weak->travel(), 0, 0.05);
}

TEST_F(Physics, QueriesUseTightBoxesInCreationOrder) {
  add_floor();
  std::vector<BodyPtr> made;
  // The box at 1.03 starts at x = 0.03, just right of the query's edge at 0.01, so a search with
  // padded boxes would wrongly find it.
  for (const double x : {0.5, -0.5, 0.0, 1.03, 0.2}) made.push_back(box({x, -5}));
  std::vector<BodyPtr> found;
  for (const ShapePtr& shape : world->query({-0.01, -5, 0.02, 0.02})) {
    found.push_back(shape->body().shared_from_this());
  }
  EXPECT_THAT(found, ElementsAre(made[0], made[1], made[2], made[4]));
  EXPECT_TRUE(world->query({0, 4, 1, 1}).empty()) << "deep inside the terrain";
}

TEST_F(Physics, ThePointTestFollowsTheBodyInEitherWinding) {
  const BodyPtr body = world->create_body({.position = {10, 0}, .angle = kPi / 2});
  body->add_polygon({{0, 0}, {4, 0}, {0, 2}}, kWood);
  body->add_polygon({{0, 2}, {4, 0}, {0, 0}}, kWood);
  for (const auto& shape : body->shapes()) {
    // The quarter turn maps the local point (x, y) to (10 - y, x). So (9.8, 3) is (3, 0.2), inside
    // since 3/4 + 0.2/2 = 0.85 is under 1, and (8.5, 3) is (3, 1.5), outside at 1.5.
    EXPECT_TRUE(shape->contains({9.8, 3}));
    EXPECT_FALSE(shape->contains({8.5, 3}));
  }
}

TEST_F(Physics, ARayFindsTheNearestShapeThatCounts) {
  add_floor();
  box({0, -8}, {.sensor = true});
  const BodyPtr crate = box({0, -4});
  // The ray meets the sensor first, at y = -9, which doesn't count, then the crate's top at -5.
  // The floor at 0 lies 20 m along the 40 m ray, hence the fraction 0.5 below.
  const auto hit = world->ray_cast({0, -20}, {0, 20});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->shape->body(), crate.get());
  EXPECT_NEAR(hit->point.y, -5, 1e-4);
  EXPECT_NEAR(hit->normal.y, -1, 1e-4);
  const auto terrain = [](const Shape& shape) { return shape.kind() == Shape::Kind::loop; };
  EXPECT_NEAR(world->ray_cast({0, -20}, {0, 20}, terrain).value().fraction, 0.5, 1e-4);
  EXPECT_FALSE(world->ray_cast({0, -4}, {0, -4}));
}

TEST_F(Physics, TheSameCallsGiveTheSameRun) {
  const auto tumble = [&] {
    // Each run gets a new world and the same seed, and the positions must match exactly, with no
    // tolerance.
    world = std::make_unique<World>(Rect{-99, -99, 198, 198}, Vec2{0, 20});
    add_floor();
    Random random(1);
    for (int i = 0; i < 30; ++i) box({random.between(-4, 4), -2.0 * i - 1});
    run(80);
    std::vector<Vec2> places;
    for (const BodyPtr& body : world->bodies()) places.push_back(body->position());
    return places;
  };
  EXPECT_EQ(tumble(), tumble());
}

}  // namespace
}  // namespace platform
