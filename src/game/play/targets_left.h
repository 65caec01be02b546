#pragma once

#include "game/model/game.h"

namespace game {

/// Near the goal with vehicles still to wreck, says how many and points to the nearest one. Once a
/// frame, after the camera has moved.
void point_to_targets_left(Game& game);

}  // namespace game
