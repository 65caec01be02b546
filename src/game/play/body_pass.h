#pragma once

#include "game/model/game.h"

namespace game {

/// Runs every body's behaviour for one frame. Bodies made on the way wait for the next.
void pass_over_bodies(Game& game);

}  // namespace game
