#pragma once

#include "game/level/catalogue/catalogue.h"

namespace game {

/// Sets a new object moving, if it is one that is spat, blown up, shot down or fired.
void launch(const Draft& draft, Body& body);

}  // namespace game
