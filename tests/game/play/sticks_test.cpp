#include "game/play/thumbs.h"

namespace game {
namespace {

using Sticks = Thumbs;

constexpr int kLeftThumb = 3, kRightThumb = 4;

TEST_F(Sticks, EachStickFollowsTheFingerThatTookItAndLetsGoInTheOtherHalf) {
  play();
  const Controls& controls = game.controls;
  // A right thumb that wanders left swings nothing on the left stick, and lets go of its own.
  runtime.input.finger_down(kRightThumb, {650, 300});
  runtime.input.finger_move(kRightThumb, {600, 300});
  EXPECT_TRUE(controls.myska_dole);
  runtime.input.finger_move(kRightThumb, {300, 200});
  EXPECT_FALSE(controls.press_up || controls.press_left || controls.myska_dole);
  runtime.input.finger_move(kRightThumb, {300, 100});
  EXPECT_FALSE(controls.press_up || controls.press_left);
  runtime.input.finger_up(kRightThumb, {300, 100});

  // A left thumb that wanders right doesn't aim the head, and lets go of the left stick.
  runtime.input.finger_down(kLeftThumb, {150, 360});
  runtime.input.finger_move(kLeftThumb, {210, 360});
  EXPECT_TRUE(controls.press_right);
  const double look = controls.mouseY2;
  runtime.input.finger_move(kLeftThumb, {500, 460});
  EXPECT_FALSE(controls.press_right);
  EXPECT_EQ(controls.mouseY2, look);

  // Lifting one thumb leaves the other's stick held.
  runtime.input.finger_down(kLeftThumb + 2, {150, 360});
  runtime.input.finger_move(kLeftThumb + 2, {210, 360});
  runtime.input.finger_down(kRightThumb, {650, 300});
  runtime.input.finger_up(kLeftThumb, {500, 460});
  runtime.input.finger_up(kRightThumb, {200, 360});
  EXPECT_TRUE(controls.press_right);
  EXPECT_FALSE(controls.myska_dole);
}

}  // namespace
}  // namespace game
