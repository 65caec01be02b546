#pragma once

#include "game/model/game.h"

namespace game {

/// Finishes a level whose bodies have been made: fire pool, level rules and heads-up display.
void nakresli(Game& game);

}  // namespace game
