#pragma once

#include "game/root/front_end.h"

namespace game {

/// Opens the options dialog, which in a level is the pause dialog, and stops the frame clock.
void options_menu_pridi(FrontEnd& front);

}  // namespace game
