#pragma once

#include "game/root/front_end.h"

namespace game {

/// One step of the tally that moves the time bonus into the score. The last saves the records.
void bonus_pocitaj(FrontEnd& front);

/// Arms the well-done panel's restart and continue buttons.
void zapni_listenery_well_done(FrontEnd& front);

}  // namespace game
