#pragma once

#include "game/model/game.h"

namespace game {

/// Pushes a chaser on, and a little up, while it is slower than `top_speed`.
void push_chaser(Body& body, double top_speed);

/// Turns a chaser round once it is `reach` metres past the dinosaur; true when it has just turned.
bool turn_chaser(const Game& game, Body& body, double reach);

/// Halves its speed and returns true while it passes over the dead dinosaur.
bool brake_at_corpse(const Game& game, Body& body);

}  // namespace game
