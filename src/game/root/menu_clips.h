#pragma once

#include "game/root/front_end.h"

namespace game {

/// Gives the clips of the menus and of the well-done panel their frame scripts.
void add_menu_clip_scripts(FrontEnd& front);

}  // namespace game
