#pragma once

#include "game/model/game.h"

/// The dinosaur's life, which its record holds and the bar shows, and what takes it.
namespace game {

/// Flies a shot or rocket, and lets it hit. Any other body is left alone.
void step_shot(Game& game, Body& body);
/// Blows up a mine that has been set off. Any other body is left alone.
void blow_mine(Game& game, Body& body);
/// Brings the bar up to date with the dinosaur's body. Any other is left alone.
void mirror_life(Game& game, Body& body);
/// Latches death at no life, and fails the level once the body is down. Once a frame.
void die(Game& game);

}  // namespace game
