#pragma once

#include "game/model/game.h"

namespace game {

/// Has a star hop off when its joint is gone, then fly to the counter. Any other body is left
/// alone.
void step_star(Game& game, Body& body);

}  // namespace game
