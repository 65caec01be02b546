#pragma once

#include "game/root/front_end.h"

namespace game {

/// The level tune has a lead-in that is skipped.
inline constexpr int kLevelTuneStartMs = 1000;

/// The menu tune on, from its start, or off.
void prepni_melodia1(FrontEnd& front, bool on);
/// The level tune on, from where it was left, or off.
void prepni_melodia2(FrontEnd& front, bool on);
/// The menu tune's first start in this run.
void spustac_melodia1(FrontEnd& front);
/// Fades the menu tune for five seconds, then starts the level tune.
void fade_to_level_tune(FrontEnd& front);

}  // namespace game
