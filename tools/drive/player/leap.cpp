/*
 * Plays a leap forward frame by frame on the floor plan, to tell where it would land. Each frame
 * applies push and gravity, then moves sideways, then up or down; y grows downwards.
 */
#include "drive/player/leap.h"

namespace drive {
namespace {

using game::kTimeStep;

constexpr double kTakeOffSpeed = 15.4;
/// The acceleration that leaning the stick gives in the air.
constexpr Vec2 kPush{5.3, -4.4};
constexpr int kLongestFlight = 70;

void move_across(const FloorPlan& plan, Leap& leap) {
  const Vec2 to = leap.at + Vec2{leap.speed.x * kTimeStep, 0};
  if (plan.solid(plan.cell_at(to))) {
    // A wall takes only the sideways speed; the leap goes on rising or falling beside it.
    leap.speed.x = 0;
  } else {
    leap.at = to;
  }
}

void rise(const FloorPlan& plan, Leap& leap) {
  const Vec2 to = leap.at + Vec2{0, leap.speed.y * kTimeStep};
  if (plan.solid(plan.cell_at(to))) {
    leap.speed.y = 0;
  } else {
    leap.at = to;
  }
}

/// The floor that stops it in this frame, if any.
std::optional<Cell> sink(const FloorPlan& plan, Leap& leap) {
  // Checks each row passed, not just the last, so a fast fall can't skip a thin ledge.
  Cell cell = plan.cell_at(leap.at);
  leap.at.y += leap.speed.y * kTimeStep;
  for (const int last = plan.cell_at(leap.at).row; cell.row <= last; ++cell.row) {
    if (plan.floor(cell) || plan.deadly(cell)) return cell;
  }
  return std::nullopt;
}

}  // namespace

Leap take_off(Vec2 at, double run_speed, int way, int push_frames) {
  // Only half the run carries over: 14 becomes 7.
  return {at, {run_speed / 2, -kTakeOffSpeed}, way, push_frames};
}

std::optional<Landing> land(const FloorPlan& plan, Leap leap) {
  for (int frame = 0; frame < kLongestFlight; ++frame) {
    if (frame < leap.push_frames && leap.speed.y < 0) {
      leap.speed = leap.speed + Vec2{kPush.x * leap.way, kPush.y} * kTimeStep;
    }
    leap.speed.y += kGravity * kTimeStep;
    move_across(plan, leap);
    if (leap.speed.y < 0) {
      rise(plan, leap);
    } else if (const std::optional<Cell> cell = sink(plan, leap)) {
      // A deadly cell stops the fall too, but counts as no landing.
      return plan.deadly(*cell) ? std::nullopt : std::optional(Landing{*cell, frame});
    }
    if (plan.deadly(plan.cell_at(leap.at))) break;
  }
  return std::nullopt;
}

}  // namespace drive
