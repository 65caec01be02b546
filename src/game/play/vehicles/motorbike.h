#pragma once

#include "game/model/game.h"

namespace game {

/// The police motorbike rides at the dinosaur on its back wheel, turns and comes again. Beaten, it
/// leaves its rider on foot.
void ride_motorbike(Game& game, Body& body);

}  // namespace game
