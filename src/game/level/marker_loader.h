#pragma once

#include "game/model/game.h"

namespace game {

/// Turns the markers among the root's children into bodies, terrain and joints. Throws Error,
/// naming the marker, when one can't be made.
void parseSVG(Game& game);

}  // namespace game
