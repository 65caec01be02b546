#pragma once

#include "game/model/game.h"

namespace game {

/// Gives the state clips, the torso and the jaw their frame scripts. Once, before any is made.
void add_dinosaur_scripts(Game& game);

}  // namespace game
