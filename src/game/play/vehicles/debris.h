#pragma once

#include "game/model/game.h"

namespace game {

/// Sets off those of a big wreck's five explosions whose fuse has run down.
void blast_wreck(Game& game, Body& body);

/// Makes the thud and dust of an impact that the collision rules have noted, if it is near.
void voice_impact(Game& game, Body& body);

/// Takes away a wheel that no joint holds; a big one bursts.
void remove_loose_wheel(Game& game, Body& body);

}  // namespace game
