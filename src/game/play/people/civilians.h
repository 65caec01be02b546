#pragma once

#include "game/model/game.h"

namespace game {

/// Wakes a person, sheep or officer on first coming near the screen, and runs a civilian's frame.
/// Any other body is left alone.
void step_civilian(Game& game, Body& body);

}  // namespace game
