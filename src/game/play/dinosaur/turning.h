#pragma once

#include "game/model/game.h"

namespace game {

/// Counts `smer` toward the side of the dinosaur that the look target is on.
void count_aim_side(Game& game);
/// Whether the camera's lead has come far enough round since the last turn for another.
bool may_turn(const Game& game);
/// Turns it toward the look target, away from a side bound, and round once after a win.
void turn_round(Game& game);

}  // namespace game
