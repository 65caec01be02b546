#pragma once

#include "game/model/game.h"

/// The housekeeping of the body pass. Each leaves alone a body that it doesn't concern.
namespace game {

/// Pushes an item that has been thrown out of the level back in.
void push_inside_bounds(Game& game, Body& body);
/// Has a depth marker note its place in the display list, and draws a mover just above the one it
/// has touched.
void follow_depth_markers(Game& game, Body& body);
/// Marks for removal what has fallen far below the dinosaur.
void drop_fallen(Game& game, Body& body);
void remove_marked(Game& game, Body& body);
void shatter_marked(Game& game, Body& body);
/// Removes an explosion, smoke, a score pop-up or a shard that has played out.
void remove_spent_effect(Game& game, Body& body);

}  // namespace game
