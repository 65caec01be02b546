#pragma once

#include "game/model/game.h"

namespace game {

/// Joins the level's bodies at the root's joint markers: "klb1" pins to the ground, "klb2" pins
/// two bodies together and "klb3" lets one slide on another.
void make_joints(Game& game);

}  // namespace game
