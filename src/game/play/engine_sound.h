#pragma once

#include "game/model/game.h"

namespace game {

/// Starts a loop on the engine channel. The one it held stops, as nothing could stop it later.
void start_engine(Game& game, Snd sound, SoundTransform volume);

/// Sets the engine channel, and sounds started on `transform3` from now on, to this share of the
/// effects volume.
void set_engine_loudness(Game& game, double loudness);

/// 0 at `silent_at` metres from the dinosaur, and 1 from `fade` metres nearer than that.
double loudness_of(const Game& game, const Body& body, double silent_at, double fade);

}  // namespace game
