/*
 * Builds small pieces of a house from k1_ and klb2_ markers and checks how the dinosaur or a
 * hanging box behaves on them. Heights are negative upwards and the road lies near zero, so a
 * climb shows as a falling y. Input is held by steer until let_go, and the frames after it let the
 * body come to rest before its position is compared.
 */
#include "game/play/thumbs.h"

namespace game {
namespace {

/// Stairs, trapdoors, low ceilings, depth markers and weak joints.
class Building : public Thumbs {};

TEST_F(Building, StairsAreClimbedUprightAndHoldTheDinosaurWhereItStops) {
  play({.markers = R"({ "name": "k1_08", "at": [20, -4.6], "size": [24, 0.5], "rotation": -26.6 },
                      { "name": "k1_11", "at": [20, -5.6], "size": [24, 1], "rotation": -26.6 })"});
  steer(kRight);
  ASSERT_TRUE(frames_until([&] { return cart().position().x > 19; }, 100));
  EXPECT_TRUE(game.player().dotyk_schody);
  // The stairs slope by 26.6 degrees, about one up for two along, but the body must not tilt with
  // them.
  EXPECT_NEAR(cart().angle(), 0, 0.2);

  let_go();
  ASSERT_TRUE(reaches("idle", 40));
  const Vec2 stopped = cart().position();
  EXPECT_LT(stopped.y, -4);
  frames(60);
  EXPECT_LT(vzdialenost2(cart().position(), stopped), 0.3);
}

TEST_F(Building, ATrapdoorIsJumpedThroughFromBelowAndOpensToACrouch) {
  play({.markers = marker("k1_13", {0, -4}, {12, 0.5})});
  steer(kUp);
  frames(4);
  let_go();
  frames(50);
  // Landing at -5 means standing on the trapdoor at -4; the crouch below has to bring the dinosaur
  // back to the road at -0.75.
  EXPECT_NEAR(cart().position().y, -5, 0.1);

  steer(kDown);
  frames(4);
  let_go();
  frames(50);
  EXPECT_NEAR(cart().position().y, -0.75, 0.1);
}

TEST_F(Building, AJumperBlockKeepsTheHeadOutOfTheCeiling) {
  for (const auto& [day, highest] : {std::pair{10, 77}, std::pair{11, 33}}) {
    play({.markers = marker("k1_10", {0, -2}, {10, 4}), .day = day});
    game.controls.mouseY2 = -3000;
    frames(12);
    EXPECT_EQ(head_clip(game).frame(), highest);
    // The block covers x from -5 to 5, so 30 is well clear of it.
    cart().set_position({30, -0.8});
    frames(12);
    EXPECT_LT(head_clip(game).frame(), 33);
  }
}

TEST_F(Building, ADepthMarkerDrawsWhoeverPassesJustAboveItself) {
  play({.markers = marker("k1_15", {10, -2}, {2, 4}) + "," + marker("k1_07", {30, -2}) + "," +
                   marker("k1_07", {34, -2})});
  const auto above_marker = [&] {
    return root->index_of(game.player()) - root->index_of(record(bodies("indexovac")[0]));
  };
  // A difference of 1 means drawn directly above the marker. It must not hold beforehand, or the
  // final check would prove nothing.
  ASSERT_NE(above_marker(), 1);
  run_to(14);
  EXPECT_EQ(above_marker(), 1);
}

TEST_F(Building, AJointBreaksUnderMoreThanItsStrength) {
  // The hanging box weighs 80; a strength of 1 bears 10.
  for (const auto& [pin, holds_it] :
       {std::pair{"klb2_$005", false}, std::pair{"klb2_$020", true}, std::pair{"klb2_", true}}) {
    play({.markers = marker("k1_12", {30, -11}, {2, 2}) + "," +
                     marker("k1_04", {30, -9.5}, {2, 2}) + "," +
                     marker(pin, {30, -10.25}, {0.2, 0.2})});
    // A suffix of 005 bears 50 and gives way under 80, while 020 bears 200 and holds. A broken
    // joint leaves the world's list.
    EXPECT_EQ(game.the_world->joints().size(), holds_it ? 1 : 0) << pin;
  }
}

}  // namespace
}  // namespace game
