#pragma once

#include "game/model/game.h"

/// What the dinosaur does of itself, whatever the stick says. Each runs once a frame.
namespace game {

/// Counts the crouch down, and keeps it on the stairs, still after a win and inside the bounds.
void hold_in_place(Game& game);
/// Winces at a hurt that the last physics step dealt.
void show_pain(Game& game);
/// Charges the great roar while the jaw is held open, and lets it out.
void roar(Game& game);
/// Footfalls, the states of a jump, and landings.
void step_and_land(Game& game);

}  // namespace game
