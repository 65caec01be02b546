#pragma once

#include "game/model/game.h"

namespace game {

/// Runs the frame of a vehicle that drives by itself, of a big wreck and of a loose wheel, and
/// voices any body's impact. May remove the body.
void step_vehicle(Game& game, Body& body);

}  // namespace game
