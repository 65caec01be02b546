#pragma once

#include "game/model/game.h"

/// A body's burn overlay `horenie` shows by its frame how far the burn has got.
namespace game {

/// Stands a body's flames upright, and has those of a wreck grow.
void tend_flames(Game& game, Body& body);
/// Runs a body's burn to its end: a wreck, a broken crate or a charred person.
void burn(Game& game, Body& body);
/// Sets a body alight, or feeds its burn with this many particles.
void ignite(BodyClip& clip, int particles);

}  // namespace game
