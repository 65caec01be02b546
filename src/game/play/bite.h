#pragma once

#include "game/model/game.h"

namespace game {

/// The bite action: opens a resting jaw, chews what it holds, or spits a vehicle out.
void vykonaj_create(Game& game);

}  // namespace game
