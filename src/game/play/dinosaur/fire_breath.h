#pragma once

#include "game/model/game.h"

namespace game {

/// Sends out the next particle of the pool while the jaw shows "fire". Once a frame.
void breathe_fire(Game& game);
/// Drives a fire particle on, or parks it. Any other body is left alone.
void step_fire_particle(Game& game, Body& body);
/// Fills the tank and shows its bar.
void refuel(Game& game);

}  // namespace game
