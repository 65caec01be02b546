#pragma once

#include "game/model/game.h"

namespace game {

/// Places the world round the dinosaur and steers the zoom. Once a frame, before the drawing.
void centruj(Game& game);

/// How far the view leans toward a look target, in pixels.
Vec2 look_lean(const Game& game, Vec2 look_target);

}  // namespace game
