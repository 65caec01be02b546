#pragma once

#include <string>
#include <string_view>

#include "game/model/game.h"

namespace game {

/// Makes the object that a catalogue key or person key names, at a point in metres, and reads
/// `game.hand_over` as it does. An unknown key is logged and gives null.
BodyPtr objekt(Game& game, Vec2 at, double angle, std::string_view key);

/// The key of the wreck that a destroyed vehicle leaves.
std::string wreck_key(const BodyClip& vehicle);

}  // namespace game
