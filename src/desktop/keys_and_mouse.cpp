#include "desktop/keys_and_mouse.h"

#include <algorithm>

#include "game/play/dinosaur/rig.h"

namespace desktop {
namespace {

using platform::Key;
using platform::Vec2;

constexpr int kFinger = -1;
constexpr Vec2 kStick{90, 390};
constexpr double kReach = 45;

constexpr int kMouse = platform::WindowEvent::kMouse;
// The strip of buttons at the top right; elsewhere in play a click aims, at a flyer up high too.
constexpr platform::Rect kButtons{560, 0, 240, 64};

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

KeysAndMouse::KeysAndMouse(platform::Runtime& runtime, std::function<game::Game*()> level)
    : input_(runtime.input), level_(std::move(level)), thumb_(runtime.input) {
  // A real thumb trembles, and the sticks rely on it: they jump and aim only when a finger moves.
  runtime.stage->on(platform::event::kEnterFrame, "keyboard", [this] {
    game::Game* game = level_();
    step(game);
    if (jump_tap_ > 0) --jump_tap_;
    follow_keys();
    thumb_.follow(game);
    if (game) hold_look(*game);
    if (game) show_sticks(*game);
  });
}

// Until a touch screen is used the sticks' rings stay hidden: with keys and mouse nobody looks at
// them, and they would hide what comes at the dinosaur.
void KeysAndMouse::show_sticks(game::Game& game) const {
  for (const std::string_view stick : {"joy", "joy2"}) {
    game.hud.ovladanie->get(stick).set_visible(input_.touch_screen);
  }
}

// Letting go eases the look back toward the jaw for 0.7 s. A thumb that has touched again, as the
// mouse's does at once after a snap to keep the head on the pointer, would have its aim dragged off
// meanwhile: a throw soon after a catch swung up before it came down, and waited a second.
void KeysAndMouse::hold_look(game::Game& game) const {
  if (thumb_.down()) game.runtime.tweens.kill_owned_by(&game.controls.mouseY2);
}

void KeysAndMouse::step(game::Game* game) {
  if (!step_.stepping()) return;
  const StepIn::Next next = game ? step_.follow(*game) : StepIn::Next::kNone;
  if (next != StepIn::Next::kBite) return;
  press(*game, step_.spot());
  if (step_.released()) thumb_.release(*game);
}

void KeysAndMouse::press(game::Game& game, Vec2 point) {
  thumb_.press(game, point);
  game.controls.aimed_at = thumb_.aimed_at();
}

void KeysAndMouse::finger_down(int finger, Vec2 point) {
  input_.touch_screen = true;
  // A touch says nothing of what it is on, so its bite takes what is nearest the snout, and not
  // what the mouse was last pressed on.
  if (game::Game* game = level_()) game->controls.aimed_at.reset();
  input_.finger_down(finger, point);
}

void KeysAndMouse::finger_move(int finger, Vec2 point) { input_.finger_move(finger, point); }

void KeysAndMouse::finger_up(int finger, Vec2 point) { input_.finger_up(finger, point); }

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
    step_.stop();
    if (key == Key::kUp || key == Key::kDown) jump_tap_ = key == Key::kUp ? kJumpTap : 0;
  } else if (const auto found = std::ranges::find(held_, key); found != held_.end()) {
    held_.erase(found);
  }
  follow_keys();
}

void KeysAndMouse::mouse_down(Vec2 point) {
  game::Game* game = level_();
  clicking_ = !game || kButtons.contains(point);
  if (clicking_) {
    thumb_.lift();
    return input_.finger_down(kMouse, point);
  }
  // Prey a step away: walk up to it first, then bite. A key held the way the dinosaur faces walks
  // there already, and a bite in the air would only miss.
  if (only_ahead(*game) && !thumb_.down() && step_.start(*game, point)) return;
  press(*game, point);
}

void KeysAndMouse::mouse_move(Vec2 point) {
  if (clicking_) return input_.finger_move(kMouse, point);
  if (const game::Game* game = level_()) thumb_.point(*game, point);
  if (!thumb_.down()) input_.hover(point);
}

void KeysAndMouse::mouse_up(Vec2 point) {
  if (std::exchange(clicking_, false)) return input_.finger_up(kMouse, point);
  if (step_.waiting()) return step_.let_go();
  // Where it lets go doesn't matter: the view may have moved under it.
  if (const game::Game* game = level_()) {
    thumb_.release(*game);
  } else {
    thumb_.lift();
  }
}

bool KeysAndMouse::only_ahead(const game::Game& game) const {
  const Key ahead = game::faces_left(game) ? Key::kLeft : Key::kRight;
  return std::ranges::all_of(held_, [ahead](Key key) { return key == ahead; });
}

bool KeysAndMouse::tapping_up() const {
  const game::Game* game = level_();
  return jump_tap_ > 0 && game && game->controls.uvolnenie_space;
}

Vec2 KeysAndMouse::direction() const {
  Vec2 direction{step_.walking() ? step_.way() : 0, tapping_up() ? -1.0 : 0.0};
  for (const Key key : held_) {
    // A step holds the dinosaur at the prey until the bite, though the key ahead is still down.
    const bool across = key == Key::kLeft || key == Key::kRight;
    if (across && !step_.stepping()) direction.x = key == Key::kLeft ? -1 : 1;
    if (key == Key::kUp || key == Key::kDown) direction.y = key == Key::kUp ? -1 : 1;
  }
  return direction;
}

void KeysAndMouse::follow_keys() {
  const bool wanted = direction() != Vec2{} && level_();
  if (wanted && !down_) input_.finger_down(kFinger, kStick);
  if (wanted) input_.finger_move(kFinger, kStick + direction() * kReach);
  // Taken, the tap is spent, before letting go re-arms the jump: up again would jump twice.
  if (const game::Game* game = level_(); game && !game->controls.uvolnenie_space) jump_tap_ = 0;
  if (!wanted && down_) input_.finger_cancel(kFinger, kStick);
  down_ = wanted;
}

}  // namespace desktop
