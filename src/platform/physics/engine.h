#pragma once

// What the adapter's own sources share about Box2D. No public header includes this.

#include <box2d/box2d.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/core/error.h"
#include "platform/core/geometry.h"
#include "platform/physics/shape.h"

namespace platform::engine {

/// Box2D caps a body at 2 units a step, too slow for a bullet, so lengths are halved inside it.
/// Masses stay: forces scale like lengths, torques like areas and densities against areas.
inline constexpr double kLength = 0.5;
inline constexpr double kArea = kLength * kLength;

inline float scaled(double value, double scale) { return static_cast<float>(value * scale); }
inline b2Vec2 scaled(Vec2 v) { return {scaled(v.x, kLength), scaled(v.y, kLength)}; }
inline Vec2 direction(b2Vec2 v) { return {v.x, v.y}; }
inline Vec2 unscaled(b2Vec2 v) { return direction(v) / kLength; }

/// Box2D aborts on NaN, and makes one of anything that overflows a float when squared.
inline void require_sane(const char* what, std::initializer_list<double> values) {
  for (const double value : values) {
    if (!(std::abs(value) < 1e12)) {
      throw Error(std::string("physics: ") + what + " is not a usable number");
    }
  }
}

inline void require_not_negative(const char* what, std::initializer_list<double> values) {
  require_sane(what, values);
  for (const double value : values) {
    if (value < 0) throw Error(std::string("physics: ") + what + " is negative");
  }
}

inline void require_unlocked(const b2World& world) {
  if (world.IsLocked()) throw Error("physics: the world cannot be changed in mid-step");
}

inline Shape& shape_of(b2Fixture* fixture) {
  return *reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
}

}  // namespace platform::engine
