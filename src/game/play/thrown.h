#pragma once

#include "game/model/game.h"

/// What the jaws throw, as it flies: the player should see it go and land.
namespace game {

/// Draws it over the blast and the dust that it leaves at the snout, and has its score, if it has
/// one, ride with it.
void launch(Game& game, const BodyPtr& thrown, const BodyPtr& score);

/// Once a frame: the score keeps with the throw until it lands or strikes, and the throw then goes
/// back behind the dinosaur, where the other wrecks lie.
void follow_throw(Game& game);

}  // namespace game
