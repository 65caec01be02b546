#pragma once

#include "game/root/front_end.h"

namespace game {

/// Arms the buttons of both menu screens; of the level buttons, those that are unlocked.
void spusti_listenery2(FrontEnd& front);
/// Disarms them, but for the back button and the how-to panel's close button.
void zrus_listenery2(FrontEnd& front);

}  // namespace game
