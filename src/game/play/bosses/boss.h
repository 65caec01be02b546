#pragma once

#include "game/model/game.h"

namespace game {

/// Runs the frame of the transporter, the tank, a helicopter or the saucer. Any other body is left
/// alone.
void step_boss(Game& game, Body& body);

}  // namespace game
