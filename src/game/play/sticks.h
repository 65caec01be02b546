#pragma once

#include "game/model/game.h"

namespace game {

void add_stick_scripts(platform::Library& library);

/// Has the two thumb sticks answer touches: the left walks and jumps, the right aims and bites.
void arm_sticks(Game& game);
void disarm_sticks(Game& game);

}  // namespace game
