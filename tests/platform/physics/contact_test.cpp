/*
 * Checks which contacts a world reports to its listener and what the listener may do in return. In
 * a step, begin_contacts empties the list of the step before, should_collide may refuse a pair,
 * and touching records a contact; the tests then look a pair up with between(). A contact that may
 * be short has to be looked for after each single step. Positive y points down.
 */
#include <gmock/gmock.h>

#include <functional>

#include "physics_fixture.h"

namespace platform {
namespace {

struct Rules : ContactListener {
  // A veto that returns true means no collision, and with none set every pair may collide.
  bool should_collide(const Contact& contact) override { return !veto || !veto(contact); }
  void begin_contacts() override { heard.clear(); }
  void touching(const Contact& contact) override {
    heard.push_back(contact);
    if (react) react(contact);
  }

  std::function<bool(const Contact&)> veto;
  std::function<void(const Contact&)> react;
  std::vector<Contact> heard;
};

class Contacts : public PhysicsFixture {
 protected:
  Contacts() { world->set_contact_listener(rules); }

  /// The last step's contact of the two, as `a` sees it.
  std::optional<Contact> between(const BodyPtr& a, const BodyPtr& b) const {
    for (const Contact& heard : rules->heard) {
      // A pair may be reported in either order; flipping gives the contact as a sees it.
      for (const Contact& contact : {heard, heard.flipped()}) {
        if (&contact.body_a() == a.get() && &contact.body_b() == b.get()) return contact;
      }
    }
    return std::nullopt;
  }

  std::shared_ptr<Rules> rules = std::make_shared<Rules>();
};

TEST_F(Contacts, ALandingTellsItsSpeedAndIsHeardOnWhileAsleep) {
  add_floor();
  const BodyPtr body = box({3, -11});
  for (int i = 0; i < 30 && rules->heard.empty(); ++i) run(1);
  const Contact landing = between(body, world->ground()).value();
  EXPECT_TRUE(landing.began && landing.solid);
  // The bottom of the box falls 10 m, so it lands at about sqrt(2 × 20 × 10) = 20 m/s. One step
  // adds 20/17, about 1.2, hence the tolerance.
  EXPECT_NEAR(landing.approach_speed, 20, 1.5);
  EXPECT_NEAR(landing.normal.y, 1, 1e-3);
  EXPECT_NEAR(landing.point.x, 3, 0.05);
  EXPECT_NEAR(landing.point.y, 0, 0.05);

  run(60);
  ASSERT_FALSE(body->awake());
  ASSERT_EQ(rules->heard.size(), 1u);
  EXPECT_TRUE(rules->heard[0].solid);
  EXPECT_FALSE(rules->heard[0].began);
}

TEST_F(Contacts, AStaticProbeFindsSleepersTerrainAndWalls) {
  add_floor();
  const BodyPtr sleeper = box({0, -1});
  const BodyPtr wall = box({2.5, -1}, {});
  const BodyPtr probe = world->create_body({.position = {0, -40}});
  probe->add_circle(1, {.sensor = true});
  run(60);
  // The circle now spans x 0.2 to 2.2 and y -0.8 to 1.2, so it cuts into the floor, the sleeper
  // and the wall.
  probe->set_position({1.2, 0.2});
  run(1);
  for (const BodyPtr& other : {world->ground(), sleeper, wall}) {
    EXPECT_FALSE(between(probe, other).value().solid);
  }
  EXPECT_FALSE(between(wall, world->ground()));

  run(5);
  EXPECT_TRUE(between(probe, wall)) << "two static bodies are heard in every step";
  probe->set_position({0.2, 0.2});
  run(1);
  EXPECT_FALSE(sleeper->awake()) << "a sensor lifts no one off the floor";

  // The sleeper's nearest corner, (-1, -2), is 1.27 m from the centre, past the radius of 1,
  // though the circle's bounding box overlaps the sleeper's.
  probe->set_position({-1.9, -2.9});
  run(1);
  EXPECT_FALSE(between(probe, sleeper)) << "only their boxes meet";
}

TEST_F(Contacts, AMovingSensorFindsASleeperAndAWall) {
  add_floor();
  const BodyPtr sleeper = box({0, -1});
  const BodyPtr wall = box({-6, -3}, {});
  const BodyPtr spark = world->create_body({.position = {-10, -3}});
  spark->add_circle(0.5, {.density = 1, .sensor = true});
  run(60);
  ASSERT_FALSE(sleeper->awake());
  spark->set_position({-10, -3});
  bool met_wall = false;
  for (int step = 0; step < 40 && !between(spark, sleeper); ++step) {
    // Set again before each step so that gravity can't build up speed. It still lowers the spark
    // by about 0.07 m a step, which brings it from above the sleeper's top down to its height.
    spark->set_velocity({6, 0});
    run(1);
    met_wall |= between(spark, wall).has_value();
  }
  EXPECT_TRUE(met_wall);
  EXPECT_FALSE(between(spark, sleeper).value().solid);
  EXPECT_FALSE(sleeper->awake());
}

TEST_F(Contacts, ShapesAddedOrThawedAreHeardAtOnce) {
  add_floor();
  const BodyPtr sleeper = box({0, -1});
  run(60);
  sleeper->add_circle(1.5, {.sensor = true}, {3, 0});
  const BodyPtr wall = box({3, -3}, {});
  run(1);
  EXPECT_TRUE(between(sleeper, wall)) << "a new shape of a sleeper";

  const BodyPtr stray = box({0, -2000});
  run(1);
  ASSERT_TRUE(stray->frozen());
  stray->set_position({0.5, -2.5});
  run(1);
  EXPECT_TRUE(between(stray, sleeper).value().began);
}

TEST_F(Contacts, AJointKeepsTwoApartAndTheyAreHeardAfterItGoes) {
  const BodyPtr a = box({0, 0});
  const BodyPtr b = box({1, 0});
  const JointPtr pin = world->create_revolute_joint({.a = a, .b = b, .anchor = {0.5, 0}});
  for (int step = 0; step < 3; ++step) {
    run(1);
    EXPECT_FALSE(between(a, b).value().solid);
  }
  pin->destroy();
  for (int step = 0; step < 3; ++step) {
    run(1);
    EXPECT_TRUE(between(a, b)) << "step " << step;
  }
}

TEST_F(Contacts, OneGroupPassesThroughItselfAndIsHeardEveryStep) {
  add_floor();
  // Overlapping by 1.5 m, the two would be pushed apart if they collided.
  const BodyPtr a = box({0, -1}, {.density = 1, .group = -1});
  const BodyPtr b = box({0.5, -1}, {.density = 1, .group = -1});
  for (int step = 0; step < 20; ++step) {
    run(1);
    EXPECT_FALSE(between(a, b).value().solid);
    EXPECT_EQ(between(a, b)->began, step == 0);
  }
  EXPECT_NEAR(b->position().x - a->position().x, 0.5, 0.01);
}

TEST_F(Contacts, ATeleportedBodyCollidesInTheSameStep) {
  const BodyPtr wall = box({0, 0}, {});
  const BodyPtr body = box({50, 0});
  run(1);
  body->set_position({0, -1.9});
  run(1);
  EXPECT_TRUE(between(body, wall).value().solid);
}

TEST_F(Contacts, AVetoMakesAOneWayLedge) {
  world->create_body({})->add_box(5, 0.5, {});
  const BodyPtr jumper = box({0, 4});
  bool open = false;
  rules->veto = [&](const Contact& contact) {
    // Seen from the jumper, a normal with y near 1 has the ledge below it. A contact marked
    // passing stays vetoed, so a jumper once let in falls right through after open is false again.
    const Contact seen = &contact.body_a() == jumper.get() ? contact : contact.flipped();
    return open || seen.passing || seen.normal.y < 0.5;
  };
  jumper->set_velocity({0, -19});
  run(60);
  EXPECT_NEAR(jumper->position().y, -1.5, 0.05);

  open = true;
  // The world can't notice that open has changed, so a resting jumper has to be woken.
  jumper->wake();
  run(1);
  open = false;
  run(17);
  EXPECT_GT(jumper->position().y, 4);
}

TEST_F(Contacts, TheListenerMayDestroyBodiesAndTheWorld) {
  const BodyPtr zone = box({0, 0}, {.sensor = true});
  const BodyPtr left = box({-1.5, 0});
  const BodyPtr right = box({1.5, 0});
  // The zone overlaps both boxes; right is destroyed during the first call, so its own contact is
  // no longer told.
  rules->react = [&](const Contact&) { right->destroy(); };
  run(1);
  EXPECT_EQ(rules->heard.size(), 1u);

  box({1.5, 0});
  // run() must take a single step here, as world is null afterwards.
  rules->react = [&](const Contact&) { world.reset(); };
  run(1);
  EXPECT_EQ(rules->heard.size(), 1u);
  EXPECT_FALSE(left->alive());
}

TEST_F(Contacts, ChangingTheWorldInMidStepIsAnErrorThatSparesTheStep) {
  add_floor();
  const BodyPtr body = box({0, -1});
  // Destroying a body in here makes run() throw, yet the floor contact is still told as solid and
  // the next step works.
  rules->veto = [&](const Contact&) {
    body->destroy();
    return true;
  };
  EXPECT_THROW(run(1), Error);
  EXPECT_TRUE(between(body, world->ground()).value().solid);
  rules->veto = nullptr;
  EXPECT_NO_THROW(run(1));
}

}  // namespace
}  // namespace platform
