#pragma once

#include <functional>
#include <string_view>

#include "game/model/game.h"

namespace game {

/// Has a click on the button call `action`, but only when its press began while the button was
/// listening and at rest: a click meant as a bite as a panel slides in, or before its buttons are
/// armed, presses nothing.
void on_fresh_click(platform::Tweens& tweens, Clip& button, std::string_view key,
                    std::function<void()> action);

}  // namespace game
