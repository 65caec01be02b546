#pragma once

#include "game/root/front_end.h"

namespace game {

/// Adds a line to the on-screen debug console, while that is switched on. A tap empties it.
void log(FrontEnd& front, std::string_view text);

/// Ends the application at once.
void exituj(FrontEnd& front);

}  // namespace game
