#pragma once

#include "game/root/front_end.h"

namespace game {

/// Gives the clips of the menus and of the well-done panel their frame scripts.
void add_menu_clip_scripts(FrontEnd& front);

/// Turns the how-to page's lessons to keys and mouse, or to the thumb sticks once a touch screen
/// has been used.
void show_controls_in_use(const FrontEnd& front, Clip& how_menu);

}  // namespace game
