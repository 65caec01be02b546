#pragma once

#include "game/model/game.h"

namespace game {

/// The lift carries a dinosaur that steps onto it up, and goes back down once it has left.
void run_lift(Game& game, Body& body);

/// The platform follows the animation of its holder in the front terrain art.
void run_platform(Game& game, Body& body);

}  // namespace game
