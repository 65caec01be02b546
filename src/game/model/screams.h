#pragma once

#include "game/model/game.h"

namespace game {

/// A person or officer screams, in the voice that goes with the head.
void revanie_ludi(Game& game, const Body& person);

}  // namespace game
