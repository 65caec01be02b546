#pragma once

#include "game/model/game.h"

namespace game {

/// Places the world round the dinosaur and steers the zoom. Once a frame, before the drawing.
void centruj(Game& game);

}  // namespace game
