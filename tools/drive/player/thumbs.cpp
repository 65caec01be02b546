/*
 * Turns leans of the left stick and presses of the right one into touch events from two fingers
 * with fixed ids. One flag for each finger remembers whether it is down, so that downs and ups
 * stay paired.
 */
#include "drive/player/thumbs.h"

namespace drive {
namespace {

using platform::Vec2;

constexpr int kLeftFinger = 101;
constexpr Vec2 kLeftStick{110, 380};
constexpr double kLean = 45;

constexpr int kRightFinger = 102;
constexpr Vec2 kRightStick{600, 270};
/// Dragged this far aside, the right stick always works at its higher gain.
constexpr double kAside = 100;
constexpr double kGain = 10;
constexpr double kLongestDrag = 200;
constexpr double kLevelLook = 240;

}  // namespace

void Thumbs::lean(int across, int down) {
  const bool wanted = across != 0 || down != 0;
  if (wanted && !left_down_) input_.finger_down(kLeftFinger, kLeftStick);
  // The finger lands on the stick's centre before it moves, so the lean is a drag from there.
  if (wanted) input_.finger_move(kLeftFinger, kLeftStick + Vec2{kLean * across, kLean * down});
  if (!wanted && left_down_) input_.finger_up(kLeftFinger, kLeftStick);
  left_down_ = wanted;
}

void Thumbs::flick(int across) {
  lean(across);
  lean(0);
}

void Thumbs::press() {
  release();
  input_.finger_down(kRightFinger, kRightStick);
  right_down_ = true;
}

void Thumbs::release() {
  if (right_down_) input_.finger_up(kRightFinger, kRightStick);
  right_down_ = false;
}

void Thumbs::look_at(double screen_y) {
  // A height of 740 gives (740 - 240) / 10 = 50 down; from 2240 on it stays at 200.
  const double drag = std::clamp((screen_y - kLevelLook) / kGain, -kLongestDrag, kLongestDrag);
  if (right_down_) input_.finger_move(kRightFinger, kRightStick + Vec2{kAside, drag});
}

}  // namespace drive
