#pragma once

#include "game/model/game.h"

namespace game {

/// Lets the pilot out of a helicopter's wreck, once.
void release_pilot(Game& game, Body& body);

/// A thrown item slows down far from the dinosaur, and can be picked up again once it rests.
void settle_item(Game& game, Body& body);

/// Moves the train's wreck behind everything else once it is out of sight.
void shunt_train_wreck(Game& game, Body& body);

}  // namespace game
