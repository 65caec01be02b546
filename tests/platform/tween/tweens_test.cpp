/*
 * Steps frames over a clip to check how tweens move it, when they end and whether their callback
 * runs. Each test queues moves or waits and then lets frames pass, 24 to the second, since delays
 * and lengths are in seconds. A shared counter, raised by the callback, tells what has ended.
 */
#include "support/stage_test.h"

namespace platform {
namespace {

class Tweening : public test_support::StageTest {
 protected:
  Clip& clip = show("lift", R"({"lift": {"length": 101, "stop": [1]}})");
  Tweens& tweens = runtime.tweens;
  int ended = 0;
  std::function<void()> count = [this] { ++ended; };
};

TEST_F(Tweening, MovesEaseOutAfterTheirDelayAndEndExactly) {
  tweens.to(clip, 1, {.x = 100, .fade = 0, .frame = 101, .delay = 0.5, .then = count});
  frames(24);
  // The delay takes 12 of the 24 frames, so the move is half through: easing out gives 1 - 0.5 *
  // 0.5 = 0.75, hence x 75 and frame 1 + 0.75 * 100 = 76.
  EXPECT_NEAR(clip.x(), 75, 1e-6);
  EXPECT_EQ(clip.frame(), 76);
  EXPECT_TRUE(clip.visible());
  frames(12);
  EXPECT_EQ(std::tuple(clip.x(), clip.alpha(), clip.visible(), ended),
            std::tuple(100, 0, false, 1));

  tweens.to(clip, 0, {.x = 5, .then = count});
  EXPECT_EQ(std::tuple(clip.x(), ended), std::tuple(5, 2));
}

TEST_F(Tweening, AStartingMoveTakesOverOnlyItsOwnProperties) {
  tweens.to(clip, 2, {.x = 100, .y = 100});
  tweens.to(clip, 2, {.rotation = 90, .then = count});
  tweens.to(clip, 0, {.x = 7, .rotation = 0, .delay = 1});
  tweens.to(clip, 0, {.y = 7, .delay = 1, .alongside = true});
  // At one second the third move takes x and rotation, which drops the rotation move's callback;
  // `alongside` leaves y to the first move, which carries on to 100.
  frames(48);
  EXPECT_EQ(std::tuple(clip.x(), clip.y(), clip.rotation(), ended), std::tuple(7, 100, 0, 0));
}

TEST_F(Tweening, ACurvePassesThroughItsPoint) {
  tweens.to(clip, 1, {.x = 100, .y = 0, .through = Vec2{20, -80}, .ease = Ease::kLinear});
  frames(12);
  EXPECT_NEAR((clip.position() - Vec2{20, -80}).length(), 0, 1e-6);
}

TEST_F(Tweening, KilledMovesAndMovesOfWhatIsGoneNeverEnd) {
  tweens.wait(0.5, count, this);
  tweens.to(clip, 0.5, {.x = 1, .then = count});
  tweens.wait(0.2, [&] {
    tweens.kill_owned_by(this);
    clip.remove_from_parent();
  });
  frames(24);
  EXPECT_EQ(ended, 0);
}

TEST_F(Tweening, FrameRateZeroStopsTweensButNotTimers) {
  Timer timer(runtime.timers, 100, count);
  timer.start();
  tweens.to(clip, 1, {.x = 24, .ease = Ease::kLinear});
  frames(6);
  runtime.stage->frame_rate = 0;
  frames(48);
  runtime.stage->frame_rate = 24;
  frames(6);
  // Frames at rate zero still count for timers: 60 frames are 2.5 s, so 25 ticks, while the tween
  // got 12 of its 24 frames.
  EXPECT_NEAR(clip.x(), 12, 1e-6);
  EXPECT_EQ(ended, 25);

  timer = {};
  runtime.stage->frame_rate = 0;
  EXPECT_EQ(runtime.next_due_ms(), std::nullopt);
}

}  // namespace
}  // namespace platform
