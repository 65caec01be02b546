#pragma once

#include "game/level/catalogue/catalogue.h"

namespace game {

/// Overrides the draft's friction, density and group by the family that its key belongs to.
void override_material(Draft& draft);

}  // namespace game
