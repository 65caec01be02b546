#pragma once

#include "game/root/front_end.h"

namespace game {

/// The script of the menu frame, run at start-up and at every return from a level.
void enter_menu_frame(FrontEnd& front);

}  // namespace game
