#pragma once

#include "game/model/game.h"

/// Short-lived bodies that are only there to be seen. The frame loop removes them.
namespace game {

/// An explosion and its bang.
void vybuch(Game& game, Vec2 at);

/// Adds points to the score and pops them up. While an earlier pop-up shows, its value is added.
/// Gives the pop-up's body.
BodyPtr skore(Game& game, Vec2 at, int value);

enum class Shards { kPlain, kCrate, kGlass };
/// A fan of up to five shards, from a metre above `at`.
void crepiny(Game& game, Vec2 at, Shards kind = Shards::kPlain);

/// Adds a fire particle to the pool.
void fire(Game& game, Vec2 at, double radius, int frame, double angle);

}  // namespace game
