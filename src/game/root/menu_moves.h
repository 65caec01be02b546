#pragma once

#include "game/root/front_end.h"

namespace game {

/// Brings the main menu in, with the dinosaur's roar.
void menu_prid(FrontEnd& front);
/// Sends the main menu out and brings the level list in.
void menu_odid(FrontEnd& front);
/// Brings the level list in.
void levelky_prid(FrontEnd& front);
/// Sends the level list out.
void levelky_odid(FrontEnd& front);

/// Where a panel waits while it is not shown.
inline constexpr double kPanelParkedX = -1700;

}  // namespace game
