#pragma once

#include "game/model/game.h"

namespace game {

/// Gives the actors' and the HUD's clips their frame scripts, and fills in the hooks that lead
/// here. Once, before any of those clips is made.
void connect_play(Game& game);

}  // namespace game
