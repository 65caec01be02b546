#pragma once

#include "game/model/game.h"

namespace game {

/// Breaks the joints that the last step overloaded. Once a frame.
void break_joints(Game& game);

}  // namespace game
