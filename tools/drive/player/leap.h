#pragma once

#include "drive/player/floor_plan.h"

namespace drive {

/// The dinosaur in the air.
struct Leap {
  Vec2 at;
  Vec2 speed;
  /// The way the stick leans, and for how many more frames. It pushes only on the way up.
  int way = 1;
  int push_frames = 0;
};

/// Longer than any leap rises.
inline constexpr int kFullPush = 20;
inline constexpr double kRunningSpeed = 14;

struct Landing {
  Cell cell;
  int frames = 0;
};

/// The leap that starts now, from a run at `run_speed`.
Leap take_off(Vec2 at, double run_speed, int way, int push_frames);
/// Follows it to its end; nothing if it touches a mine or never lands.
std::optional<Landing> land(const FloorPlan& plan, Leap leap);

}  // namespace drive
