#pragma once

#include "game/model/game.h"

namespace game {

/// Has the painter ready all that the level shows and can spawn, so that play never waits for it.
void prepare_art(Game& game);

}  // namespace game
