#pragma once

#include "game/play/people/person.h"

/// The ways in which a civilian goes down.
namespace game {

/// Thrown items fell a person for good at this many hits.
inline constexpr int kFellingHits = 6;

void count_debris(const Person& person);
/// Someone who is felled or burnt through collapses, and lies flat from then on.
void fall(const Person& person);
/// A runner or crawler whom the last physics step stopped has hit something.
void bump_into_things(const Person& person);
/// In a quake, when knocked, or on finding the dinosaur straight ahead.
void trip(const Person& person);

/// Blackens a figure, or the person in the jaw.
void char_figure(Game& game, Clip& figure, double seconds);

}  // namespace game
