#pragma once

#include "game/play/people/person.h"

/// The jet-pack policeman.
namespace game {

/// He holds his height and hangs about 15 m off the dinosaur.
void fly(const Person& flyer);
/// He takes one frame's damage, and is shot down when his life is gone.
void hurt_flyer(const Person& flyer);

}  // namespace game
