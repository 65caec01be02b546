/*
 * Steers the dinosaur's cart through small scenes and reads back its speed, height, state label
 * and ground contact some frames later. A test opens its scene with play() or open_day() first,
 * then holds a direction or works the jaws and lets frames run before it looks. A direction stays
 * held until let_go() or the next steer(). Up is negative, so a higher place has a smaller y.
 */
#include <algorithm>

#include "game/play/thumbs.h"

namespace game {
namespace {

class Movement : public Thumbs {
 protected:
  /// Jumps and waits for the ground; gives the height reached.
  double jump(Vec2 direction = kUp) {
    const double start = cart().position().y;
    double top = start;
    steer(direction);
    frames(3);
    // The frames before this let the cart leave the ground: with dotyk still set from standing,
    // the wait would end at once and give almost no height.
    EXPECT_TRUE(frames_until(
        [&] {
          top = std::min(top, cart().position().y);
          return game.player().dotyk;
        },
        80));
    return start - top;
  }
};

TEST_F(Movement, RunsUpToSpeedAndStopsDead) {
  play();
  steer(kRight);
  EXPECT_TRUE(reaches("start_run", 5));
  EXPECT_TRUE(reaches("run", 20));
  frames(20);
  EXPECT_NEAR(cart().velocity().x, 14.5, 0.7);

  let_go();
  frames(1);
  EXPECT_EQ(state(), "stop_run");
  EXPECT_NEAR(cart().velocity().x, 0, 0.01);
  EXPECT_TRUE(reaches("idle", 30));
}

TEST_F(Movement, TurnsToTheStickButBacksUpUntilTheCameraHasComeRound) {
  play();
  steer(kLeft);
  frames(3);
  EXPECT_TRUE(faces_left(game));

  steer(kRight);
  frames(4);
  EXPECT_TRUE(faces_left(game));
  EXPECT_EQ(state(), "cuvaj");
  EXPECT_TRUE(reaches("run", 50));
  EXPECT_FALSE(faces_left(game));
}

TEST_F(Movement, JumpsOnceAPushAndLandsInDust) {
  play();
  EXPECT_NEAR(jump(), 5.6, 0.4);
  frames(3);
  EXPECT_EQ(state(), "land");
  EXPECT_EQ(bodies("prach").size(), 1U);

  // The stick has stayed up since jump(), so leaning it sideways is no new push, and the dinosaur
  // must settle instead of leaping again.
  steer(kUp + Vec2{1, 0});
  EXPECT_TRUE(reaches("idle", 20));
  EXPECT_TRUE(game.player().dotyk);
}

TEST_F(Movement, ALedgeBearsFromAboveAndOpensToACrouch) {
  play({.markers = marker("k1_09", {0, -4}, {12, 0.5})});
  jump();
  let_go();
  frames(20);
  // The ledge is 0.5 thick about -4, so its top is at -4.25; the cart rides some 0.75 above what
  // bears it, as on the ground below, which gives -5.
  EXPECT_NEAR(cart().position().y, -5, 0.1);

  steer(kDown);
  frames(4);
  let_go();
  EXPECT_TRUE(reaches("idle", 50));
  EXPECT_NEAR(cart().position().y, -0.75, 0.1);
}

TEST_F(Movement, AWallIsNothingToStandOn) {
  play({.markers = marker("k1_01", {4, -15}, {2, 30})});
  steer(kRight);
  frames(20);
  steer(kRight + kUp);
  frames(8);
  EXPECT_LT(cart().position().y, -4);
  EXPECT_FALSE(game.player().dotyk);
}

TEST_F(Movement, ByTheStoresEndWallTheHeadStaysBelowTheCeiling) {
  open_day(4);
  frames(40);
  steer(kLeft);
  frames(150);
  ASSERT_LT(cart().position().x, -9) << "short of the wall";
  let_go();
  frames(24);
  // The ground floor's ceiling is the underside of the slab at 9.2 m.
  const double ceiling = -9.2 * game.camera.mierka + game.camera.debug_sprite.y;
  // The skull, crest and all, is the highest the head reaches with its jaw shut.
  EXPECT_GT(jaw_clip(game).get("horna_celust").global_bounds().y, ceiling);
}

TEST_F(Movement, AZoneZoomsOnlyWhileTheDinosaurIsInIt) {
  play({.markers = marker("mierkotvorca1_018", {0, -5}, {10, 10})});
  EXPECT_NEAR(game.camera.mierka, 18.3, 0.7);
  // The zone is 10 wide about 0 and so ends at 5, which leaves 10 well outside.
  run_to(10);
  frames(30);
  EXPECT_GE(game.camera.mierka, 27);
}

TEST_F(Movement, AFullChargeRoarsAndShakesTheGroundButAShortOneDoesNot) {
  play();
  gape();
  frames(40);
  snap();
  EXPECT_FALSE(reaches("roar", 10));

  gape();
  frames(75);
  snap();
  EXPECT_TRUE(reaches("roar", 2));
  EXPECT_TRUE(frames_until([&] { return game.camera.zemetras2.megajump; }, 12));
  EXPECT_FALSE(head_clip(game).visible());
  EXPECT_TRUE(reaches("idle", 60));
  EXPECT_TRUE(head_clip(game).visible());
}

}  // namespace
}  // namespace game
