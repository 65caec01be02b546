#pragma once

#include "game/level/catalogue/catalogue.h"

/// A person key is a kind, the looks of head, torso, arms and legs, and the figure's first label:
/// "clovek01_h03_t04_r04_n01_idle". A malformed one is an Error.
namespace game {

/// A civilian or a sheep. The look 99 stands for the next in turn.
void make_civilian(Draft& draft);

/// The kind is "police0" and the number of his weapon.
void make_officer(Draft& draft);

}  // namespace game
