#pragma once

#include "game/root/front_end.h"

namespace game {

/// Gives every key of the store that is missing or of the wrong type its first-run value, and has
/// `levelka` and the furthest unlocked level both take the larger of the two.
void open_progress(FrontEnd& front);

/// A number that `open_progress` has made sure of.
int stored(const FrontEnd& front, std::string_view key);

/// Works out `celkove_skore` and `celkove_hviezdy`.
void sum_records(FrontEnd& front);

}  // namespace game
