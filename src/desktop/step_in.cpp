#include "desktop/step_in.h"

#include <algorithm>
#include <cmath>

#include "desktop/head_aim.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/dinosaur/turning.h"

namespace desktop {
namespace {

using platform::Vec2;

// Pixels past the reach that a step or two covers, and how far above or below the mouth the prey
// may be: beyond, it stands on another floor or behind a wall, and walking would not get there.
// Below reaches further, as a parked car's roof is lower than a person's head.
constexpr double kFurthest = 260, kHighest = 100, kLowest = 170;
// Within this past the mouth's circle the jaws reach what they are shown, without a step; and
// this far inside it, what lies under the chin is too near.
constexpr double kInReach = 25, kTooNear = 15;
// Close enough to start the bite: the walk's own run carries the head the rest of the way.
constexpr double kNearEnough = 25;
// Pixels round the mouth that the jaws take in, at the zoom of play.
constexpr double kMouthRadius = 30;
// Pixels by which scenery reaches out nearer the dinosaur than a person to be in the jaws' way.
constexpr double kStandsOut = 10;
// Pixels behind the neck that the body covers, and below it to the feet: prey there is under the
// dinosaur, where a step back brings it before the jaws.
constexpr double kBodyLength = 200, kBelowNeck = 220;
// Pixels past the neck that the head can't bend back to, and that prey had best be past it.
constexpr double kUnderChin = 20, kClearOfChin = 40;
// Metres a second away from the dinosaur at which prey is running off.
constexpr double kFleeing = 2;
// Metres a second at which the dinosaur walks on past prey in reach while the head comes round.
constexpr double kWalkingOn = 1.5;
// Above 10 m/s the view zooms out and the prey slides away from the pointer. The stick only
// pushes at full force or stops dead, so a walk to prey that stands goes in strides: up to this
// pace, a stop, and on. A push adds about 1 m/s a frame and the stick answers a frame late.
constexpr double kPace = 8.5, kStood = 1;

bool shooter(const game::Body& thing) { return game::record(thing).meno == "police"; }

bool jaw_busy(const platform::Clip& jaw) {
  return jaw.label() == "zranie" || jaw.label() == "kusni";
}

/// Whether a stall, a crate or the like stands between the mouth and the person: the jaws that
/// fall just short of the person close on that instead.
bool scenery_before(const game::Game& game, const game::Body& person, const platform::Rect& box) {
  if (!game::is_person(game::record(person))) return false;
  const Vec2 mouth = game::jaw_clip(game).get("huba").global_position();
  const Vec2 nearest{std::clamp(mouth.x, box.x, box.right()),
                     std::clamp(mouth.y, box.y, box.bottom())};
  // The jaws close on all that the mouth's circle sweeps on its way.
  const platform::Rect way = platform::Rect::between(
      {std::min(mouth.x, nearest.x) - kMouthRadius, std::min(mouth.y, nearest.y) - kMouthRadius},
      {std::max(mouth.x, nearest.x) + kMouthRadius, std::max(mouth.y, nearest.y) + kMouthRadius});
  return std::ranges::any_of(game.the_world->bodies(), [&](const game::BodyPtr& body) {
    const game::BodyClip& clip = game::record(body);
    if (!clip.visible() || !scenery(clip)) return false;
    // What stands out toward the dinosaur, not the chair that the person sits on.
    const platform::Rect thing = drawn_bounds(clip);
    const double nearer = game::faces_left(game) ? thing.right() - box.right() : box.x - thing.x;
    return nearer > kStandsOut && thing.meets(way);
  });
}

}  // namespace

bool StepIn::start(const game::Game& game, Vec2 point) {
  stepping_ = false;
  if (jaw_busy(game::jaw_clip(game))) return false;
  const game::BodyPtr thing = thing_at(game, point);
  if (!thing || !thing->alive()) return false;
  const platform::Rect box = drawn_bounds(game::record(thing));
  // Past a stall the jaws go all the way to the person before they snap.
  near_enough_ = scenery_before(game, *thing, box) ? 0 : kNearEnough;
  if (a_step_ahead(game, box, near_enough_)) {
    phase_ = Phase::kToward;
  } else if (underfoot(game, box)) {
    phase_ = Phase::kAway;
  } else if (overtaking(game, box)) {
    phase_ = Phase::kToward;
  } else {
    return false;
  }
  thing_ = thing;
  const platform::Rect whole = game::record(thing).global_bounds();
  spot_ = point - Vec2{whole.x, whole.y};
  way_ = game::faces_left(game) ? -1 : 1;
  frames_ = 0;
  released_ = false;
  bitten_ = resting_ = false;
  stepping_ = walking_ = true;
  return true;
}

bool StepIn::a_step_ahead(const game::Game& game, const platform::Rect& box, double in_reach) {
  const Vec2 mouth = game::jaw_clip(game).get("huba").global_position();
  const Vec2 nearest{std::clamp(mouth.x, box.x, box.right()),
                     std::clamp(mouth.y, box.y, box.bottom())};
  const double beyond = beyond_reach(game, box);
  return ahead_of_neck(game, box) && beyond > std::min(in_reach, kInReach) && beyond <= kFurthest &&
         mouth.y - nearest.y <= kHighest && nearest.y - mouth.y <= kLowest;
}

bool StepIn::overtaking(const game::Game& game, const platform::Rect& box) {
  const double way = game::faces_left(game) ? -1 : 1;
  const bool walking_on = game.dinosaur.cart->velocity().x * way > kWalkingOn;
  return walking_on && ahead_of_neck(game, box) && beyond_reach(game, box) <= kInReach;
}

bool StepIn::underfoot(const game::Game& game, const platform::Rect& box) {
  const Vec2 neck = game::state_clip(game).get("trup.klb").global_position();
  const bool left = game::faces_left(game);
  const double behind = left ? box.x - neck.x : neck.x - box.right();
  const double ahead = left ? neck.x - box.x : box.right() - neck.x;
  const bool below = box.bottom() > neck.y && box.y - neck.y <= kBelowNeck;
  return (inside_reach(game, box) > kTooNear || ahead < kUnderChin) && behind <= kBodyLength &&
         below;
}

bool StepIn::clear(const game::Game& game, const platform::Rect& box) const {
  const double neck = game::state_clip(game).get("trup.klb").global_position().x;
  // It turns by mirroring its figure about the figure's origin.
  const double middle = game.dinosaur.tgorm->global_position().x;
  const double far = way_ > 0 ? box.right() : box.x;
  return (far - middle) * way_ >= std::abs(neck - middle) + kClearOfChin;
}

bool StepIn::facing(const game::Game& game) const { return game::faces_left(game) == (way_ < 0); }

bool StepIn::back_out(const game::Game& game, const platform::Rect& box) {
  if (phase_ == Phase::kAway && clear(game, box)) phase_ = Phase::kRound;
  // Leaning toward the prey before the dinosaur may turn would walk it back over it.
  if (phase_ == Phase::kRound && (facing(game) || game::may_turn(game))) {
    phase_ = Phase::kToward;
    frames_ = 0;
  }
  walking_ = phase_ != Phase::kRound;
  if (phase_ != Phase::kToward && ++frames_ > kBackingOut) stepping_ = false;
  return stepping_ && phase_ != Phase::kToward;
}

StepIn::Next StepIn::follow(const game::Game& game) {
  if (!stepping_) return Next::kNone;
  const game::BodyPtr thing = thing_.lock();
  const bool there = thing && thing->alive() && game::record(thing).visible();
  if (!there) {
    stepping_ = false;
    return Next::kNone;
  }
  const platform::Rect box = drawn_bounds(game::record(thing));
  if (back_out(game, box)) return Next::kWalk;
  if (!stepping_) return Next::kNone;
  const double beyond = beyond_reach(game, box);
  ++frames_;
  Next next = Next::kWalk;
  if (!bitten_ && facing(game) && (beyond <= near_enough_ || frames_ > kLongest)) {
    bitten_ = true;
    next = Next::kBite;
  }
  // Walking on while the head comes round keeps up with prey that runs, but never past the snout
  // of a person: run over, they would vanish under the body until they came out again. A shooter
  // that backs off is run at all the same. In reach of what stands the keys would let go, and once
  // the jaws snap the step is over.
  const bool fleeing = thing->velocity().x * way_ > kFleeing;
  const double snout = game::jaw_clip(game).get("huba").global_position().x;
  const bool ahead = (box.centre().x - snout) * way_ > 0 || shooter(*thing);
  walking_ = !bitten_ || beyond > 0 || (fleeing && ahead);
  resting_ = rest(game, *thing, fleeing);
  const bool done = bitten_ && jaw_busy(game::jaw_clip(game));
  if (done || frames_ > kLongest + kBiting) stepping_ = false;
  return next;
}

bool StepIn::rest(const game::Game& game, const game::Body& thing, bool fleeing) const {
  // What runs off is run after, and a shooter too: each moment in its sight costs life. A person
  // who has just set off counts already, as a stop then would let them get away.
  const game::BodyClip& clip = game::record(thing);
  const platform::Clip* figure = clip.find("mc");
  const bool setting_off = figure && figure->label() == "run";
  if (fleeing || setting_off || shooter(thing)) return false;
  const double speed = game.dinosaur.rychlostx;
  if (speed >= kPace) return true;
  return resting_ && speed >= kStood;
}

Vec2 StepIn::spot() const {
  const game::BodyPtr thing = thing_.lock();
  if (!thing) return {};
  return spot_in(game::record(thing).global_bounds(), spot_);
}

}  // namespace desktop
