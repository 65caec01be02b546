#pragma once

#include "game/model/game.h"

namespace game {

/// An officer, gun or boss fires from its muzzle flare, at the angle in `enemies.beta7_zaloha`.
/// The kinds are 1 a pistol's bullet, 2 a machine gun's, 3 three pellets and 4 a shell; any other
/// only flares. Nobody fires after a win, nor an officer held by a joint.
void vystrel(Game& game, const Body& shooter, int kind);

}  // namespace game
