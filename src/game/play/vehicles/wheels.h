#pragma once

#include "game/model/game.h"

namespace game {

/// Turns the wheels drawn in a vehicle's clip, `wheel1` onward, as far as the body has slid.
void roll_wheels(Body& body);

/// The child `shadow` is drawn in the vehicle's clip, so it shows only while that is on its wheels.
void show_shadow(Body& body);

}  // namespace game
