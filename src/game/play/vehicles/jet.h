#pragma once

#include "game/model/game.h"

namespace game {

/// The jet makes passes over the dinosaur, with one rocket each, and calls in officers.
void fly_jet(Game& game, Body& body);

}  // namespace game
