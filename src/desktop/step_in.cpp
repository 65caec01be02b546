#include "desktop/step_in.h"

#include <algorithm>
#include <cmath>

#include "desktop/head_aim.h"
#include "game/play/dinosaur/rig.h"

namespace desktop {
namespace {

using platform::Vec2;

// Pixels past the reach that a step or two covers, and how far above or below the mouth the prey
// may be: beyond, it stands on another floor or behind a wall, and walking would not get there.
// Below reaches further, as a parked car's roof is lower than a person's head.
constexpr double kFurthest = 260, kHighest = 100, kLowest = 170;
// Within this the mouth reaches without a step.
constexpr double kInReach = 15;
// Close enough to start the bite: the walk's own run carries the head the rest of the way.
constexpr double kNearEnough = 25;
// Metres a second away from the dinosaur at which prey is running off.
constexpr double kFleeing = 2;

bool jaw_busy(const platform::Clip& jaw) {
  return jaw.label() == "zranie" || jaw.label() == "kusni";
}

}  // namespace

bool StepIn::start(const game::Game& game, Vec2 point) {
  stepping_ = false;
  if (jaw_busy(game::jaw_clip(game))) return false;
  const game::BodyPtr thing = thing_at(game, point);
  if (!thing || !thing->alive()) return false;
  const platform::Rect box = game::record(thing).global_bounds();
  const Vec2 mouth = game::jaw_clip(game).get("huba").global_position();
  const Vec2 nearest{std::clamp(mouth.x, box.x, box.right()),
                     std::clamp(mouth.y, box.y, box.bottom())};
  const double beyond = beyond_reach(game, box);
  if (!ahead_of_neck(game, box) || beyond <= kInReach || beyond > kFurthest ||
      mouth.y - nearest.y > kHighest || nearest.y - mouth.y > kLowest) {
    return false;
  }
  thing_ = thing;
  spot_ = point - Vec2{box.x, box.y};
  way_ = game::faces_left(game) ? -1 : 1;
  frames_ = 0;
  released_ = false;
  bitten_ = false;
  stepping_ = walking_ = true;
  return true;
}

StepIn::Next StepIn::follow(const game::Game& game) {
  if (!stepping_) return Next::kNone;
  const game::BodyPtr thing = thing_.lock();
  const bool there = thing && thing->alive() && game::record(thing).visible();
  const double beyond = there ? beyond_reach(game, game::record(thing).global_bounds()) : 0;
  ++frames_;
  Next next = Next::kWalk;
  if (!bitten_ && there && (beyond <= kNearEnough || frames_ > kLongest)) {
    bitten_ = true;
    next = Next::kBite;
  }
  // Walking on while the head comes round keeps up with prey that runs; in reach of what stands
  // the keys would let go, and once the jaws snap the step is over.
  const bool fleeing = there && thing->velocity().x * way_ > kFleeing;
  walking_ = !bitten_ || beyond > 0 || fleeing;
  const bool done = bitten_ && jaw_busy(game::jaw_clip(game));
  if (!there || done || frames_ > kLongest + kBiting) stepping_ = false;
  return next;
}

Vec2 StepIn::spot() const {
  const game::BodyPtr thing = thing_.lock();
  if (!thing) return {};
  const platform::Rect box = game::record(thing).global_bounds();
  return {box.x + std::clamp(spot_.x, 0.0, box.width),
          box.y + std::clamp(spot_.y, 0.0, box.height)};
}

}  // namespace desktop
