#pragma once

#include "game/model/game.h"

namespace game {

/// Runs the frame of scenery that moves or switches by itself. Any other body is left alone.
void step_machine(Game& game, Body& body);

/// Opens barriers and catches, and runs the other scenery that answers to this frame's events.
void step_trigger(Game& game, Body& body);

/// Gives a cloud of dust its thud.
void step_dust(Game& game, Body& body);

}  // namespace game
