#pragma once

#include "game/model/game.h"

namespace game {

/// A police car charges to the left, stops just past the dinosaur and lets its officer out.
void drive_police_car(Game& game, Body& body);

}  // namespace game
