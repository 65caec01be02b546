#pragma once

#include "game/play/people/person.h"

namespace game {

/// An officer points his gun at the dinosaur's mouth, fires now and then, and turns to face it.
void aim_and_shoot(const Person& officer);

}  // namespace game
