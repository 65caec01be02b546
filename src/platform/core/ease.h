#pragma once

#include <string_view>

namespace platform {

enum class Ease {
  kLinear,
  kHold,  ///< stays at the start until the very end
  kQuadIn,
  kQuadOut,
  kSineInOut,
  kQuintOut,
  kBackOut,
  kBounceOut,
  kElasticOut,
  kRough,  ///< jitters round the straight line, through 20 points
};

/// The progress at time `t`: exactly 0 at or before 0, and exactly 1 at or after 1.
double eased(Ease ease, double t);

/// The ease that clip files call `name` ("quad_out"); throws Error when there is none.
Ease ease_named(std::string_view name);

}  // namespace platform
