#include "desktop/keys_and_mouse.h"

#include <algorithm>

namespace desktop {
namespace {

using platform::Key;
using platform::Vec2;

constexpr int kFinger = -1;
constexpr Vec2 kStick{90, 390};
constexpr double kReach = 45;

constexpr int kMouse = platform::WindowEvent::kMouse;
constexpr Vec2 kRightStick{716, 370};
// The right stick's area, below the strip of buttons.
constexpr double kRightSideX = 450;
constexpr double kButtonsBottom = 64;
// A pointer at the height of the head aims level; on someone in the street, low enough to bite.
constexpr double kHeadY = 230;
constexpr double kLeanPerPixel = 0.4;

struct KeyName {
  std::string_view name;
  Key key;
};

constexpr KeyName kKeyNames[] = {
    {"a", Key::kLeft},      {"left", Key::kLeft}, {"d", Key::kRight},
    {"right", Key::kRight}, {"w", Key::kUp},      {"up", Key::kUp},
    {"s", Key::kDown},      {"down", Key::kDown}, {"escape", Key::kBack}};

}  // namespace

std::optional<Key> key_named(std::string_view name) {
  const auto found = std::ranges::find(kKeyNames, name, &KeyName::name);
  return found == std::end(kKeyNames) ? std::nullopt : std::optional(found->key);
}

KeysAndMouse::KeysAndMouse(platform::Runtime& runtime, std::function<bool()> armed)
    : input_(runtime.input), armed_(std::move(armed)) {
  // A real thumb trembles, and the sticks rely on it: they jump and aim only when a finger moves.
  runtime.stage->on(platform::event::kEnterFrame, "keyboard", [this] {
    follow_keys();
    if (aiming_) mouse_move(pointer_);
  });
}

void KeysAndMouse::key(Key key, bool down) {
  if (key == Key::kBack) {
    if (down) {
      input_.key_down(platform::kBackKey);
    } else {
      input_.key_up(platform::kBackKey);
    }
    return;
  }
  if (down) {
    held_.push_back(key);
  } else if (const auto found = std::ranges::find(held_, key); found != held_.end()) {
    held_.erase(found);
  }
  follow_keys();
}

void KeysAndMouse::mouse_down(Vec2 point) {
  aiming_ = armed_() && point.y > kButtonsBottom && (steering_ || point.x > kRightSideX);
  input_.finger_down(kMouse, aiming_ ? kRightStick : point);
  if (aiming_) mouse_move(point);
}

void KeysAndMouse::mouse_move(Vec2 point) {
  pointer_ = point;
  input_.finger_move(kMouse, mouse_finger(point));
}

void KeysAndMouse::mouse_up(Vec2 point) {
  if (aiming_) mouse_move(point);
  input_.finger_up(kMouse, mouse_finger(point));
  aiming_ = false;
}

Vec2 KeysAndMouse::mouse_finger(Vec2 pointer) const {
  return aiming_ ? kRightStick + Vec2{0, (pointer.y - kHeadY) * kLeanPerPixel} : pointer;
}

Vec2 KeysAndMouse::direction() const {
  Vec2 direction;
  for (const Key key : held_) {
    if (key == Key::kLeft || key == Key::kRight) direction.x = key == Key::kLeft ? -1 : 1;
    if (key == Key::kUp || key == Key::kDown) direction.y = key == Key::kUp ? -1 : 1;
  }
  return direction;
}

void KeysAndMouse::follow_keys() {
  const bool wanted = direction() != Vec2{} && armed_();
  if (wanted && !down_) input_.finger_down(kFinger, kStick);
  if (wanted) input_.finger_move(kFinger, kStick + direction() * kReach);
  if (!wanted && down_) input_.finger_cancel(kFinger, kStick);
  down_ = wanted;
  steering_ = (steering_ || wanted) && armed_();
}

}  // namespace desktop
