/*
 * Runs lifts, platforms, barriers, cranes, bridge parts, trolleys and wrecks, each in a scene of
 * its own. A machine is found by the name of its body, and an opened barrier or spent object is
 * recognised by its body being gone. The lift and the platform also need a holder clip, passed to
 * play beside the markers, whose animation moves them. Durations written as a product with 24 are
 * seconds times frames.
 */
#include <gmock/gmock.h>

#include "game/play/thumbs.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Machines = Thumbs;

// The inner clip rises by 12 between frames 1 and 100, which takes the lift from -0.2 to -12.2.
// The outer one stops on frame 1, so the lift waits there until it is set going.
constexpr const char* kLiftHolder = R"({
  "name": "drziak", "at": [20, -0.2], "length": 100, "labels": { "l1": 1, "l2": 100 }, "stop": [1],
  "children": [{ "name": "drziak", "keys": { "1": {}, "100": { "move": [0, -12] } } }] })";

// The holder rests until frame 60 and then climbs by 8 up to frame 200, from -4 to -12; the test
// catches the platform on its way.
constexpr const char* kPlatformHolder = R"({
  "name": "drziak", "at": [0, -4], "length": 200, "children": [{
    "name": "drziak", "keys": { "1": {}, "60": {}, "200": { "move": [0, -8] } },
    "children": [{ "name": "drziak", "children": [{ "name": "drziak" }] }] }] })";

TEST_F(Machines, TheLiftCarriesTheDinosaurUpAndComesBackWhenItLeaves) {
  play({.markers = marker("obj_bedna08", {20, -0.2}), .back = kLiftHolder});
  const BodyPtr lift = bodies("vytah01")[0];
  EXPECT_NEAR(lift->position().x, 20, 0.1);
  run_to(16);
  // The way up takes 99 frames, so 120 are enough to arrive and be found at rest.
  frames(5 * 24);
  EXPECT_NEAR(lift->position().y, -12.2, 0.1);
  EXPECT_NEAR(cart().position().y, -14, 0.7);

  run_to(30);
  frames(6 * 24);
  EXPECT_NEAR(lift->position().y, -0.2, 0.1);
  EXPECT_GT(cart().position().y, -1);
}

TEST_F(Machines, ThePlatformFollowsItsHolderAndBearsTheDinosaur) {
  play({.markers = marker("obj_platforma01", {0, -4}), .front = kPlatformHolder});
  cart().set_position({0, -6});
  frames(120);
  const double deck = bodies("platforma01")[0]->position().y;
  EXPECT_NEAR(deck, -9.7, 0.3);
  // Compared with the deck and not with a fixed height, as both are still moving.
  EXPECT_NEAR(cart().position().y, deck - 1.2, 0.3);
}

TEST_F(Machines, BarriersOpenByDistanceAndInTheDepotOnlyOnTheDinosaursFloor) {
  // Two barriers stand one above the other at the same x. On day 10 passing opens both, on day 13
  // the upper one stays shut.
  for (const auto& [day, left] : {std::pair{10, 0}, std::pair{13, 1}}) {
    play({.markers = marker("zabrana1_012", {30, -2}, {1, 4}) + "," +
                     marker("zabrana1_012", {30, -8}, {1, 4}),
          .day = day});
    EXPECT_THAT(bodies("zabrana"), SizeIs(2));
    run_to(35);
    EXPECT_THAT(bodies("zabrana"), SizeIs(left));
  }
}

TEST_F(Machines, ACatchOpensWhenEnoughAreEaten) {
  play({.markers = marker("zachytka1_001", {30, -2}, {1, 4}) + "," +
                   marker("obj_clovek01_h03_t04_r04_n01_idle_statik", {5.4, -1.2})});
  bite(kLittleLow);
  // Holding someone in the mouth does not count yet; the tap that follows swallows, and that opens
  // the catch.
  EXPECT_THAT(bodies("zachytka"), SizeIs(1));
  tap();
  frames(2);
  EXPECT_THAT(bodies("zachytka"), IsEmpty());
}

TEST_F(Machines, TheTrapdoorIsOffOnlyFromAboveAndBefore) {
  play({.markers = marker("k1_13", {20, -6}, {6, 0.5})});
  const BodyClip& trapdoor = record(bodies("schodovy_prepad")[0]);
  // The trapdoor covers x from 17 to 23 at a height of -6. It is off for a dinosaur at 5, -9,
  // which is above and before it, and on from below, from beyond and from straight above.
  for (const auto& [from, on] : {std::pair{Vec2{5, -1}, true}, std::pair{Vec2{5, -9}, false},
                                 std::pair{Vec2{30, -9}, true}, std::pair{Vec2{20, -9}, true}}) {
    cart().set_position(from);
    frames(1);
    EXPECT_EQ(trapdoor.zapnuty, on) << from.x << ' ' << from.y;
  }
  // Relies on the last case, which left the dinosaur over the trapdoor: switched on, it catches
  // the fall at about -7.
  frames(30);
  EXPECT_NEAR(cart().position().y, -7, 0.3);
}

TEST_F(Machines, TouchingTheCraneOpensItsBarrierAndAToppledPartSettles) {
  play({.markers = marker("obj_zeriav02", {12, -1}) + "," + marker("obj_zeriav01", {60, -15}) +
                   "," + marker("klb1_", {60, -15}, {0.5, 0.5}) + "," +
                   marker("zabrana1_007", {90, -2}, {1, 4})});
  // Taken by position in the list, so the pinned part has to stay second among the crane markers.
  const BodyPtr pinned = bodies("zeriav")[1];
  EXPECT_THAT(bodies("zabrana"), SizeIs(1));
  steer(kRight);
  EXPECT_TRUE(frames_until([&] { return bodies("zabrana").empty(); }, 60));
  let_go();

  ASSERT_TRUE(pinned->has_joints());
  pinned->set_angular_velocity(3);
  // The toppled part is not kept but replaced: the old body dies, and a new one without joints
  // takes its place and keeps the tilt as povodny_uhol.
  ASSERT_TRUE(frames_until([&] { return !pinned->alive(); }, 200));
  ASSERT_THAT(bodies("zeriav"), SizeIs(2));
  EXPECT_FALSE(bodies("zeriav")[1]->has_joints());
  EXPECT_GT(record(bodies("zeriav")[1]).povodny_uhol, 0.7);
}

TEST_F(Machines, ATiltedBridgePartGivesWayAndCanFallOutOfTheLevel) {
  play();
  // The tilt of 0.5 is what makes the part give way; at x = 400 it then drops until it is removed.
  const BodyPtr part = make("most08", {400, -5}, 0.5);
  frames(2);
  EXPECT_EQ(record(part).meno.text(), "kocka");
  EXPECT_TRUE(frames_until([&] { return !part->alive(); }, 200));
}

// Light and with the grip of a crate, a trolley that is only pushed rides against the feet at the
// dinosaur's pace for as long as it runs.
TEST_F(Machines, ATrolleyRunIntoIsKickedAheadRatherThanPushedAlong) {
  for (const std::string_view key : {"obj_vozik01", "obj_vozik02"}) {
    play({.markers = marker(key, {10, -0.73})});
    const BodyPtr trolley = bodies("objekt").front();
    steer(kRight);
    int met = 0, against_the_feet = 0;
    // The frame is advanced in the loop header, so that the continue below can't skip it and stall
    // the scene.
    for (int frame = 0; frame < 96; ++frame, frames(1)) {
      if (trolley->position().x < 20) continue;
      ++met;
      // Closer than 2.8 counts as touching the feet. Of 80 frames met, at most 19 may be such,
      // since 20 * 4 is no longer less than 80.
      if (trolley->position().x - cart().position().x < 2.8) ++against_the_feet;
    }
    let_go();
    EXPECT_GT(met, 60) << key;
    EXPECT_LT(against_the_feet * 4, met) << key;
  }
}

TEST_F(Machines, AThrownItemCanBePickedUpAgainWithItsLook) {
  play({.markers = marker("obj_kreslo02", {5.4, -1})});
  bite(kLow);
  frames(25);
  tap();
  ASSERT_THAT(bodies("kamen"), SizeIs(1));
  // In flight the item is a "kamen"; once it settles it becomes an "auto" again, which can be
  // bitten, and frame 7 shows that its look survived both changes.
  ASSERT_TRUE(frames_until([&] { return bodies("kamen").empty(); }, 300));
  ASSERT_THAT(bodies("auto"), SizeIs(1));
  EXPECT_EQ(record(bodies("auto")[0]).frame(), 7);
}

TEST_F(Machines, EachHelicopterWreckReleasesOnePilot) {
  play({.markers = marker("obj_auto03", {200, -2})});
  make("heli_vrak", {70, -12})->set_velocity({0, 1});
  make("heli_vrak2", {100, -12});
  frames(2);
  EXPECT_THAT(bodies("clovek"), SizeIs(1));
  EXPECT_THAT(bodies("police"), IsEmpty());
  ASSERT_TRUE(frames_until([&] { return !bodies("police").empty(); }, 100));
  // Waits on after both pilots are out, to show that neither wreck releases another.
  frames(40);
  EXPECT_THAT(bodies("clovek"), SizeIs(1));
  ASSERT_THAT(bodies("police"), SizeIs(1));
  EXPECT_LT(bodies("police")[0]->position().y, 0) << "he flies, though nobody has seen him";
}

}  // namespace
}  // namespace game
