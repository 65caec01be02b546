#include "app/keyboard_finger.h"

namespace app {
namespace {

using platform::Key;
using platform::Vec2;

constexpr int kFinger = -1;
constexpr Vec2 kStick{90, 390};
constexpr double kReach = 45;
// The middle of the right stick's area, and the strip of buttons above it.
constexpr double kRightStickX = 625;
constexpr double kButtonsBottom = 64;

}  // namespace

KeyboardFinger::KeyboardFinger(platform::Runtime& runtime, std::function<bool()> armed)
    : input_(runtime.input), armed_(std::move(armed)) {
  // A real thumb trembles, and the stick relies on it: a jump is only tried when the finger moves.
  runtime.stage->on(platform::event::kEnterFrame, "keyboard", [this] { follow_keys(); });
}

void KeyboardFinger::press(Key key) {
  held_.push_back(key);
  follow_keys();
}

void KeyboardFinger::release(Key key) {
  if (const auto found = std::ranges::find(held_, key); found != held_.end()) held_.erase(found);
  follow_keys();
}

Vec2 KeyboardFinger::mouse_press(Vec2 point) {
  mouse_shift_.reset();
  if (steering_ && armed_() && point.y > kButtonsBottom) mouse_shift_ = kRightStickX - point.x;
  return mouse_move(point);
}

Vec2 KeyboardFinger::mouse_move(Vec2 point) const {
  if (!mouse_shift_) return point;
  return {std::clamp(point.x + *mouse_shift_, kRightStickX - 150, kRightStickX + 150), point.y};
}

Vec2 KeyboardFinger::direction() const {
  Vec2 direction;
  for (const Key key : held_) {
    if (key == Key::kLeft || key == Key::kRight) direction.x = key == Key::kLeft ? -1 : 1;
    if (key == Key::kUp || key == Key::kDown) direction.y = key == Key::kUp ? -1 : 1;
  }
  return direction;
}

void KeyboardFinger::follow_keys() {
  const bool wanted = direction() != Vec2{} && armed_();
  if (wanted && !down_) input_.finger_down(kFinger, kStick);
  if (wanted) input_.finger_move(kFinger, kStick + direction() * kReach);
  if (!wanted && down_) input_.finger_cancel(kFinger, kStick);
  down_ = wanted;
  steering_ = (steering_ || wanted) && armed_();
}

}  // namespace app
