#pragma once

#include "game/model/game.h"

namespace game {

/// Near the goal with vehicles or people still to wreck or eat, at a gate that opens only once
/// more are eaten, or with only a few people left, says how many and points to the nearest one.
/// Once a frame, after the camera has moved.
void point_to_targets_left(Game& game);

}  // namespace game
