#pragma once

#include "game/model/game.h"

namespace game {

/// Runs the frame of a mounted machine gun. Any other body is left alone.
void step_gun(Game& game, Body& body);

}  // namespace game
