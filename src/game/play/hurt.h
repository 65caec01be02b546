#pragma once

#include "game/model/game.h"

/// How a hurt shows.
namespace game {

/// Flashes a clip twice.
void blikni(Game& game, Clip& clip);

/// If an enemy's life has changed, shows it on its own bar and on the boss bar, and returns true.
/// A bar that has half faded is left to finish first.
bool show_life(Game& game, BodyClip& enemy, Clip& lifebar);

}  // namespace game
