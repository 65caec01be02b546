#pragma once

#include "game/model/game.h"

namespace game {

/// Turns the left stick into forces and states: crouching, backing up, running and stopping. The
/// dead only slide to a halt.
void stride(Game& game);

}  // namespace game
