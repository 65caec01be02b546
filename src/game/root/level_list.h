#pragma once

#include "game/root/front_end.h"

namespace game {

/// The button of a level, 1 to 24.
Clip& level_button(const FrontEnd& front, int level);

/// Sets the list up: totals, start page, stars and locks.
void nastav_skrty(FrontEnd& front);
/// Shows the totals and each level's stars, and opens the locks of the levels reached.
void nastav_hviezdy(FrontEnd& front);

/// Starts a level from its button.
void tlac_click(FrontEnd& front, int level);

/// The hidden control: unlocks every slot and gives it three stars.
void aktivuj_cheat(FrontEnd& front);

/// Saves, and takes the list and the score panel away before a level.
void vymaz_obrazky(FrontEnd& front);

}  // namespace game
