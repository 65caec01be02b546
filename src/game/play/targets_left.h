#pragma once

#include "game/model/game.h"

namespace game {

/// Near the goal with vehicles or people still to wreck or eat, at a gate that opens only once
/// more are eaten, or with two or fewer people left anywhere, says how many and points to the
/// nearest one. Not on a day won by eating its boss alone.
/// Once a frame, after the camera has moved.
void point_to_targets_left(Game& game);

}  // namespace game
