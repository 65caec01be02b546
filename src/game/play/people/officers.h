#pragma once

#include "game/model/game.h"

namespace game {

/// Runs the frame of an officer who is awake. Any other body is left alone.
void step_officer(Game& game, Body& body);

/// The old town sends another officer every so often. Once a frame, before the bodies.
void send_reinforcements(Game& game);
/// Makes an officer off the screen, on the other side of the dinosaur than the last one.
void call_officer(Game& game, std::string_view key);

}  // namespace game
