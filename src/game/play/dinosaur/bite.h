#pragma once

#include "game/model/game.h"

namespace game {

/// A touch of the right stick: opens a resting jaw, chews what it holds, or spits a vehicle out.
void vykonaj_create(Game& game);

/// Opens the jaw again, after a moment, while the stick stays held. Once a frame.
void keep_jaw_open(Game& game);
/// The sounds of chewing, the gulp, and an upright flame on a held vehicle. Once a frame.
void work_jaw(Game& game);

}  // namespace game
