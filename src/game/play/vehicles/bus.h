#pragma once

#include "game/model/game.h"

namespace game {

/// A bus, or the FBI's, drives at the dinosaur, takes fright and backs off until it crashes.
void drive_bus(Game& game, Body& body);

}  // namespace game
