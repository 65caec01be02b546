#include "drive/player/legs.h"

namespace drive {
namespace {

using Kind = Move::Kind;

constexpr double kNearEnough = 0.5;
/// A jump is made as soon as it would land this near to the planned spot.
constexpr double kGoodLanding = 1.2;
/// Landing on another floor is so much worse than landing short or long.
constexpr double kWrongFloorWeight = 3;
constexpr int kStuckFrames = 22;
constexpr int kLongestRunUp = 80;
constexpr int kTakeOffFrames = 3;
constexpr int kBackingFrames = 8;
constexpr double kHop = 10;
constexpr double kSliding = 4;

}  // namespace

bool Legs::leaping() const {
  return landing_ && (!on_ground(game_) || now(game_) < took_off_ + kTakeOffFrames);
}

void Legs::follow(const Move& move, const FloorPlan& plan) {
  landing_.reset();
  switch (move.kind) {
    case Kind::walk: walk_to(move.to.x, plan); break;
    case Kind::fall: walk_to(on_ground(game_) ? move.to.x + 2 * move.way : move.to.x, plan); break;
    case Kind::drop:
      if (walk_to(move.from.x, plan) && on_ground(game_)) thumbs_.lean(0, 1);
      break;
    case Kind::standing_jump:
    case Kind::running_jump: approach_jump(move, plan); break;
  }
}

void Legs::stand(int way) {
  landing_.reset();
  thumbs_.flick(way);
}

void Legs::jump(Vec2 landing, const FloorPlan& plan) {
  const int way = facing(game_);
  const Choice choice = choose_push(plan, take_off(feet(game_), speed(game_).x, way, 0), landing);
  thumbs_.lean(0);
  thumbs_.lean(choice.push_frames > 0 ? way : 0, -1);
  landing_ = landing;
  took_off_ = now(game_);
  run_up_until_ = 0;
}

void Legs::fly(const FloorPlan& plan) {
  const int way = facing(game_);
  const Choice choice = choose_push(plan, {feet(game_), speed(game_), way}, *landing_);
  // On the way down a lean pushes no more, but lets it run on from the landing.
  const bool runs_on = speed(game_).y > 0 && speed(game_).x * way > kRunningSpeed / 2;
  thumbs_.lean(choice.push_frames > 0 || runs_on ? way : 0);
}

Legs::Choice Legs::choose_push(const FloorPlan& plan, Leap leap, Vec2 landing) {
  constexpr double kLost = 1000;
  Choice best{kFullPush, kLost};
  for (const int frames : {0, 2, 4, 6, 9, 12, kFullPush}) {
    leap.push_frames = frames;
    const std::optional<Landing> end = land(plan, leap);
    if (!end) continue;
    const Vec2 off = plan.point_of(end->cell) - landing;
    const double miss = std::abs(off.x) + kWrongFloorWeight * std::abs(off.y);
    if (miss < best.miss) best = {frames, miss};
  }
  return best;
}

bool Legs::walk_to(double x, const FloorPlan& plan) {
  const double ahead = x - feet(game_).x;
  const int way = sign(ahead);
  if (std::abs(ahead) < kNearEnough) {
    thumbs_.lean(0);
    return true;
  }
  // Turned round at a run, it slides on for a second; let go, it stops at once.
  if (speed(game_).x * way < -kSliding) {
    thumbs_.lean(0);
    return false;
  }
  if (stuck(way) && !hop_at_) {
    // From close up it would only glance off whatever is in the way.
    hop_at_ = now(game_) + kBackingFrames;
  }
  if (hop_at_ && now(game_) > *hop_at_ + kStuckFrames) hop_at_.reset();
  if (hop_at_ && now(game_) < *hop_at_) {
    thumbs_.lean(-way);
  } else if (hop_at_ && can_jump(game_) && facing(game_) == way) {
    hop_at_.reset();
    jump(feet(game_) + Vec2{kHop * way, 0}, plan);
  } else if (hop_at_) {
    thumbs_.flick(way);
  } else {
    thumbs_.lean(way);
  }
  return false;
}

bool Legs::stuck(int way) {
  const double x = feet(game_).x;
  const int frame = now(game_);
  const bool afresh = way != headway_.way || frame > headway_.last_asked + 1;
  if (afresh || (x - headway_.x) * way > 1) headway_ = {way, x, frame};
  headway_.last_asked = frame;
  return frame > headway_.frame + kStuckFrames;
}

void Legs::approach_jump(const Move& move, const FloorPlan& plan) {
  const Vec2 at = feet(game_);
  if (backing_off_ && taking_run_up()) {
    backing_off_ = !walk_to(move.from.x - kRunUp * move.way, plan);
    return;
  }
  const double to_go = (move.from.x - at.x) * move.way;
  if (on_ground(game_) && !can_jump(game_)) return thumbs_.lean(0);
  const bool poised = on_ground(game_) && facing(game_) == move.way;
  const Leap leap = take_off(at, speed(game_).x, move.way, 0);
  if (poised && std::abs(to_go) < kRunUp && choose_push(plan, leap, move.to).miss < kGoodLanding) {
    return jump(move.to, plan);
  }

  if (move.kind == Kind::standing_jump) {
    if (!walk_to(move.from.x, plan)) return;
    poised&& std::abs(speed(game_).x) < 1 ? jump(move.to, plan) : stand(move.way);
  } else if (to_go > kNearEnough) {
    // Turning round on the move would eat up the run-up.
    facing(game_) == move.way ? (void)walk_to(move.from.x, plan) : stand(move.way);
  } else if (poised && speed(game_).x * move.way > 0.85 * kRunningSpeed) {
    jump(move.to, plan);
  } else {
    backing_off_ = true;
    run_up_until_ = now(game_) + kLongestRunUp;
    thumbs_.lean(0);
  }
}

}  // namespace drive
