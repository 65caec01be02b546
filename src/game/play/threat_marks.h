#pragma once

#include "game/model/game.h"

namespace game {

/// Marks at the screen's edge each shooter out of view that may fire, pointing to him. Once a
/// frame, after the camera has moved; it uses up the frame's list of such shooters.
void mark_threats(Game& game);

/// Shows, on the side of the dinosaur that `shot` came from, that it hit.
void mark_hit(Game& game, const Body& shot);

}  // namespace game
