#pragma once

#include "game/model/game.h"

namespace game {

/// Moves a body that the mouth has caught into the jaw. Any other body is left alone.
void eat(Game& game, Body& body);

/// A police car counts as the officer in it until he is out, so whatever ends it counts him.
void count_driver(Game& game, const BodyClip& vehicle);

}  // namespace game
