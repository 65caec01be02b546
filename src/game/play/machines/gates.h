#pragma once

#include "game/model/game.h"

namespace game {

/// A trapdoor is off while the dinosaur is above it and well before it, on its approach side.
void switch_trapdoor(const Game& game, const Body& body);

/// Whether the dinosaur has come near enough, or the crane has fallen.
bool barrier_opens(const Game& game, const Body& body);

}  // namespace game
