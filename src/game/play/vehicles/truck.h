#pragma once

#include "game/model/game.h"

namespace game {

/// The truck flees to the right, letting the dinosaur nearer with each wreck made of its load.
void drive_truck(Game& game, Body& body);

/// Wrecks the trailer once the truck has gone. Any other body is left alone.
void step_trailer(Game& game, Body& body);

}  // namespace game
