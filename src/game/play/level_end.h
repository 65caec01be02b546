#pragma once

#include "game/model/game.h"

namespace game {

/// For a body marked "next_level" (the goal once it is touched, or the dinosaur once its boss is
/// beaten): wins the level, or tells the player what is still to do.
void end_level(Game& game, Body& body);

}  // namespace game
