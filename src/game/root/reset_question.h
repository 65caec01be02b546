#pragma once

#include "game/root/front_end.h"

namespace game {

/// Asks whether to forget all progress, and does so on "yes".
void reset_otazka_pridi(FrontEnd& front);

}  // namespace game
