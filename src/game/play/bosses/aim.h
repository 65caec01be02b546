#pragma once

#include <cmath>

#include "game/model/game.h"

namespace game {

/// Screen angles in degrees, clockwise from the right and between -360 and 0.
struct Aim {
  double gamma = 0;  ///< Where the gun points.
  double beta = 0;   ///< Where the target is.

  double error() const { return std::abs(gamma - beta); }
  bool on_target() const { return error() < kTolerance; }

  static constexpr double kTolerance = 5;
};

/// Measures a gun against the point `drop` pixels below the dinosaur's mouth. This frame's shots
/// leave along the gun as it is now, however it turns afterwards.
Aim take_aim(Game& game, const BodyClip& shooter, const Clip& delo, double drop);

/// Turns the gun by `step` degrees toward the target, unless it is on it.
void turn_gun(Clip& delo, const Aim& aim, double step);

struct Trigger {
  int odds = 0;      ///< It fires in one frame of so many,
  double range = 0;  ///< while the dinosaur is within so many metres across.
};
bool opens_fire(Game& game, const Body& shooter, const Aim& aim, Trigger trigger);

/// A burst is the gun clip's animation from this frame on.
inline constexpr int kBurstFrame = 3;

}  // namespace game
