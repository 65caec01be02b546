#pragma once

#include "game/model/game.h"

namespace game {

/// Shakes the camera by up to half of `intensity` pixels each way, for six frames to each unit of
/// `duration`. Replaces a shake under way.
void zatras(Game& game, int intensity, double duration);
/// One frame of the shake.
void progress_shake(Game& game);

/// The white flicker and the applause that mark a goal met.
void ach_ukaz(Game& game);
/// Cuts that flicker short: a pause would freeze it, and white out the dialog.
void end_flicker(Game& game);

}  // namespace game
