#pragma once

#include "game/model/game.h"

/// Each leaves alone a body that is not marked for it.
namespace game {

/// Blows a vehicle up and leaves its wreck.
void wreck_vehicle(Game& game, Body& body);
void break_crate(Game& game, Body& body);

/// Has a beaten chaser or boss removed, makes its wreck and stops its engine.
void replace_by_wreck(Game& game, Body& body, std::string_view wreck);

}  // namespace game
