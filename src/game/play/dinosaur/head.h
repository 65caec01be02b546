#pragma once

#include "game/model/game.h"

/// The head's angle, whose frame n looks n degrees from straight up, and the three probes.
namespace game {

/// Puts the head on the neck and works out the angle to the look target.
void aim_head(Game& game);
/// Moves the probes to the feet and the mouth, and arms them for a stomp or a bite.
void place_probes(Game& game);
/// Fits that angle to the way the dinosaur faces and to what it is doing.
void limit_head_angle(Game& game);
/// Turns the head a step toward that angle, until the level is over.
void turn_head(Game& game);
/// A shot jerks the head up.
void knock_head(Game& game);

}  // namespace game
