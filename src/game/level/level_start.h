#pragma once

#include "game/model/game.h"

namespace game {

/// The pull of the world, in metres a second squared.
inline constexpr Vec2 kGravity{0, 20};

/// The script of the frame "g0": fresh state, world, timers and listeners, then on to the frame of
/// level `levelka`, or to the main menu when there is no such level. Tear the last level down
/// first.
void start_level(Game& game);

/// The script of every level frame: builds the level in assets/levels/LABEL.json. A bad file is
/// logged, and leads back to the level list.
void build_level(Game& game);

}  // namespace game
