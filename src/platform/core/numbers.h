#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

inline constexpr double kPi = std::numbers::pi;

constexpr double to_radians(double degrees) { return degrees * kPi / 180; }
constexpr double to_degrees(double radians) { return radians * 180 / kPi; }

/// The one way from a real to an integer: truncates, and maps NaN and infinities to 0.
inline int to_int(double value) {
  using Limits = std::numeric_limits<int>;
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace platform
