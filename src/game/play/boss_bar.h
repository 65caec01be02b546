#pragma once

#include "game/model/game.h"

/// The one bar that every boss, gun and chaser shares.
namespace game {

/// Shows this one's life on the boss bar, and names it.
void show_on_boss_bar(Game& game, const BodyClip& enemy);

/// Once the one that the bar shows is gone, the bar shows the nearest of those still to beat, so
/// that a wreck's last life is not read as a foe that still stands; unless it was the boss of a day
/// won by eating it, whose rider or pilot is then the one to beat.
void pass_boss_bar_on(Game& game);

}  // namespace game
