#pragma once

#include <string_view>

#include "game/model/game.h"

namespace game {

/// Shows the failed screen at "you_died", "food_escaped" or "bus_escaped".
void ukaz_failed(Game& game, std::string_view label);

/// Closes an empty jaw and has the head look ahead, as when a level ends.
void rest_head(Game& game);
/// Lets go of the left stick's four directions.
void clear_presses(Game& game);

}  // namespace game
