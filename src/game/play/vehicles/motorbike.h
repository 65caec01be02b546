#pragma once

#include "game/model/game.h"

namespace game {

/// The police motorbike rides at the dinosaur on its back wheel, turns and comes again. Beaten, it
/// leaves its rider on foot.
void ride_motorbike(Game& game, Body& body);

/// What a bite or a landing on it takes, of its life of 100: four good answers end it.
inline constexpr double kBlowOnBike = 25;

}  // namespace game
