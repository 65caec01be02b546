/*
 * Judges a click by the state of the button when its press began, which the two listeners pass on
 * through a shared flag.
 */
#include "game/play/buttons.h"

#include <memory>
#include <utility>

namespace game {
namespace {

bool at_rest(const platform::Tweens& tweens, const platform::DisplayObject& button) {
  // A button on a sliding panel has no tween of its own, so its parents are asked too.
  for (const platform::DisplayObject* on = &button; on; on = on->parent()) {
    if (tweens.moving(*on)) return false;
  }
  return true;
}

}  // namespace

void on_fresh_click(platform::Tweens& tweens, Clip& button, std::string_view key,
                    std::function<void()> action) {
  button.hand_cursor = true;
  const auto pressed_at_rest = std::make_shared<bool>(false);
  button.on(platform::event::kTouchBegin, key,
            [&tweens, &button, pressed_at_rest] { *pressed_at_rest = at_rest(tweens, button); });
  button.on(platform::event::kClick, key, [pressed_at_rest, action = std::move(action)] {
    // Taking the flag back makes each press good for one click at most.
    if (std::exchange(*pressed_at_rest, false)) action();
  });
}

}  // namespace game
