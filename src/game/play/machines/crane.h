#pragma once

#include "game/model/game.h"

namespace game {

/// A crane part that has tilted far enough breaks loose, and is whole again where it comes to rest.
void step_crane_part(Game& game, Body& body);

}  // namespace game
