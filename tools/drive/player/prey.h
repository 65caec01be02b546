#pragma once

#include <vector>

#include "drive/player/senses.h"

/// What each body is to the test player.
namespace drive {

/// The living bodies that pass a test, oldest first.
std::vector<BodyPtr> find_all(const Game& game, bool (*test)(const Game&, const Body&));

/// To be eaten, wrecked or shot down before the day can be won, or shooting from close by.
bool is_prey(const Game& game, const Body& body);
/// An officer on foot, near enough to shoot.
bool is_threat(const Game& game, const Body& body);
/// A shell or rocket that is about to hit, and can still be jumped over.
bool is_incoming(const Game& game, const Body& body);
/// Anything that teeth, throws or fire can put an end to.
bool is_breakable(const Game& game, const Body& body);
/// It has a life bar: teeth are of no use.
bool is_armoured(const Game& game, const Body& body);
/// Fire does it more harm than throws.
bool is_burnable(const Game& game, const Body& body);
/// A helicopter or the saucer: it fires from far across, and rises out of a jump's way.
bool is_hovering_gun(const Game& game, const Body& body);

bool is_ammunition(const Game& game, const Body& body);
bool is_fuel(const Game& game, const Body& body);
/// A crate or the like, right ahead, that the dinosaur can't walk through.
bool is_in_the_way(const Game& game, const Body& body);
/// Breaking it sets a star free.
bool holds_star(const Game& game, const Body& body);

}  // namespace drive
