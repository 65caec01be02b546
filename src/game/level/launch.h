#pragma once

#include "game/level/catalogue/catalogue.h"

namespace game {

/// Metres a second at which the jaws spit a vehicle and an item, before the dinosaur's own speed is
/// added and the sum boosted.
inline constexpr double kSpitSpeed = 10, kItemSpitSpeed = 22, kSpitBoost = 1.5;

/// Sets a new object moving, if it is one that is spat, blown up, shot down or fired.
void launch(const Draft& draft, Body& body);

}  // namespace game
