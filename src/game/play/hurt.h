#pragma once

#include "game/model/game.h"

/// How a hurt shows.
namespace game {

/// Flashes a clip twice.
void blikni(Game& game, Clip& clip);

/// If an enemy's life has changed, shows it on its own bar and on the boss bar, named, and returns
/// true.
/// A bar that has half faded is left to finish first.
bool show_life(Game& game, BodyClip& enemy, Clip& lifebar, double fade_seconds = 1);

/// A frame of the `lifebar` of a vehicle, boss or gun: `show_life`, and it stays level.
bool update_life_bar(Game& game, BodyClip& enemy, double fade_seconds = 1);

/// Flashes an enemy and the boss bar.
void blink_boss(Game& game, BodyClip& enemy);
/// The same, and gives points unless some are still popping up.
void reward_hit(Game& game, const Body& enemy);

}  // namespace game
