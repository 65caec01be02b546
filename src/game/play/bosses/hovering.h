#pragma once

#include "game/model/game.h"

namespace game {

/// A helicopter or the saucer faces the dinosaur and holds its height; the second helicopter also
/// calls in officers.
void hover(Game& game, Body& body);

}  // namespace game
