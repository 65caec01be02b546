#pragma once

#include "game/model/game.h"

namespace game {

/// The long bus keeps ahead of a running dinosaur, less far with each bite taken out of it, and
/// gives up when its passengers are eaten.
void drive_fleeing_bus(Game& game, Body& body);

}  // namespace game
