#pragma once

#include "game/model/game.h"

namespace game {

/// Turns the wheels drawn in a vehicle's clip, `wheel1` onward, as far as the body has slid.
void roll_wheels(Body& body);

}  // namespace game
