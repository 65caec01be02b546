#pragma once

#include "game/model/game.h"

/// Sounds that come in several takes, of which one is picked by chance.
namespace game {

/// A crunch.
void smash(Game& game);
void growl(Game& game);
void crash_metal(Game& game);
void crash_wood(Game& game);

}  // namespace game
