/*
 * Works out whether a bite, a throw or a flame would reach a body, from where the dinosaur is now
 * or from a place where it might stand. The constructor measures the mouth once for each head
 * frame, and the later answers look it up there. Questions about now go through the live head
 * clip, while questions about a place build a still figure from the resting head, mirrored to face
 * the target. Throws are stepped through time and then checked for obstacles with a ray. World y
 * grows downwards, so going up means subtracting.
 */
#include "drive/player/reach.h"

#include "drive/player/prey.h"
#include "game/play/screen.h"
#include "game/play/vehicle_kind.h"
#include "platform/core/numbers.h"

namespace drive {
namespace {

using game::kTimeStep;

constexpr double kFigurePixelsPerMetre = 64;
/// The head frames that the right stick can ask for, and how finely they are tried.
constexpr int kHighestHead = 25;
constexpr int kLowestHead = 180;
constexpr int kLowestEasyHead = 165;
constexpr int kHeadStep = 5;
/// A place to bite from must leave this much to spare, since the body sways and never stops on
/// the very spot.
constexpr double kSpare = 0.6;

constexpr double kJumpSpeed = 15.4;
// Kept a little below what the physics gives: 15.4 * 15.4 / (2 * 20) is about 5.93 metres.
constexpr double kJumpHeight = 5.5;
/// Further from the mouth, a thrown item has lost its force.
constexpr double kLongestThrow = 17;
constexpr double kLongestFlight = 0.9;
constexpr double kNearestToHoverer = 14;
/// A shell from nearer than this arrives before a jump can clear it.
constexpr double kNearestToTank = 14;
constexpr double kLongestFlame = 8;

bool stops_dinosaur(const Game& game, const Body& body) {
  const BodyClip& clip = game::record(body);
  return blocks_dinosaur(game, body) && !clip.nedotykovy_objekt && clip.meno != "krabica" &&
         clip.meno != "spotrebic";
}

/// Whether the terrain, or something fixed or pinned that `counts`, lies between two points.
template <typename Test>
bool blocked(const Game& game, Vec2 from, Vec2 to, const Test& counts) {
  // A shape whose body has no record counts as terrain and ends the ray. Loose bodies don't, as
  // they can be pushed aside; `counts` has the last word on the rest.
  const auto accept = [&](const platform::Shape& shape) {
    const Body& body = shape.body();
    if (!game::find_record(body)) return true;
    return !shape.is_sensor() && (body.is_static() || body.has_joints()) &&
           shape.material().group >= 0 && game::record(body).meno != "hviezda" &&
           counts(game, body);
  };
  return game.the_world->ray_cast(from, to, accept).has_value();
}

}  // namespace

Reach::Reach(const Game& game) : game_(game) {
  // A figure of its own, so that stepping through the head's frames leaves the one in play alone.
  // The mouth is kept in the head's own space, which lets any later pose of the head be applied to
  // it.
  const game::ClipPtr figure = game.runtime.library.make(game.player().get("gorm").class_name());
  game::Clip& head = figure->get("hlava");
  head_at_rest_ = head.position();
  for (int frame = 0; frame <= head.total_frames(); ++frame) {
    head.goto_and_stop(frame);
    mouths_.push_back(head.global_to_local(head.get("ikNode_2.huba").global_position()));
  }
}

Reach::Pose Reach::best_pose(const Body& prey, double frames) const {
  const Rect box = bounds_after(prey, frames);
  const Vec2 travel = speed(game_) * frames * kTimeStep;
  Pose best{0, 1000};
  // `mouths_` is indexed unchecked, so the head clip must have at least 180 frames. On a tie the
  // lowest frame number wins.
  for (int frame = kHighestHead; frame <= kLowestHead; frame += kHeadStep) {
    const double miss = gap(mouth_with(frame) + travel, box) - bite_radius();
    if (miss < best.miss) best = {frame, miss};
  }
  return best;
}

double Reach::miss(const Body& prey, double frames) const {
  const Vec2 travel = speed(game_) * frames * kTimeStep;
  return gap(mouth() + travel, bounds_after(prey, frames)) - bite_radius();
}

bool Reach::spit_hits(const Body& target) const {
  const Vec2 from = game_.dinosaur.final_body_koleso3->position();
  return hits({from, spit_speed(facing(game_), speed(game_))}, target, 0);
}

Vec2 Reach::mouth() const { return mouth_with(game::head_clip(game_).frame()); }

bool Reach::can_bite(Vec2 at, const Rect& box) const {
  if (gap(at, box) > 12) return false;
  const int way = sign(box.centre().x - at.x);
  // Both ends of the sway must allow a bite, though each may use another head frame. The spare is
  // also taken off the radius, so a mouth that barely touches doesn't count.
  const auto bites_from = [&](double aside) {
    for (int frame = kHighestHead; frame <= kLowestEasyHead; frame += kHeadStep) {
      const Vec2 mouth = standing_mouth(at + Vec2{aside, 0}, way, frame);
      if (gap(mouth, box) < bite_radius() - kSpare) return true;
    }
    return false;
  };
  return bites_from(-kSpare) && bites_from(kSpare);
}

bool Reach::can_bite_in_a_jump(Vec2 at, const Rect& box) const {
  if (gap(at, box) > 12 + kJumpHeight) return false;
  // Tries 2.75 and then 5.5 metres up. The first height that allows a bite settles the answer, by
  // the room above the back and a clear line to the box.
  for (const double height : {kJumpHeight / 2, kJumpHeight}) {
    const Vec2 up = at - Vec2{0, height};
    if (!can_bite(up, box)) continue;
    return has_headroom(at, height) &&
           !blocked(game_, up - Vec2{0, 1}, box.centre(), stops_dinosaur);
  }
  return false;
}

bool Reach::can_pelt(Vec2 at, const Body& target) const {
  if (gap(at, target.bounds()) > 35) return false;
  // A hovering boss rises out of the way of a jump from right below it.
  const BodyClip& clip = game::record(target);
  if (is_hovering_gun(game_, target) && std::abs(target.position().x - at.x) < kNearestToHoverer)
    return false;
  if (clip.tank && std::abs(target.position().x - at.x) < kNearestToTank) return false;
  const int way = sign(target.position().x - at.x);
  // Takes the head as it is held now; no other frame is tried for a throw.
  const Vec2 from = standing_mouth(at, way, game::head_clip(game_).frame());
  if (hits({from, spit_speed(way, {})}, target, 0)) return true;
  if (!has_headroom(at, kJumpHeight)) return false;
  // One lucky frame is not worth a jump.
  int chances = 0;
  // Follows the jump for its 1.54 seconds in the air. At 0.77 seconds the rise is (7.7 - 15.4) *
  // 0.77, about -5.93 metres, and the jump's own speed is zero; before that it lifts the throw,
  // afterwards it pulls it down. At least three steps must hit.
  for (double time = kTimeStep; time < 2 * kJumpSpeed / kGravity; time += kTimeStep) {
    const Vec2 up{0, (kGravity * time / 2 - kJumpSpeed) * time};
    chances += hits({from + up, spit_speed(way, {0, kGravity * time - kJumpSpeed})}, target, time);
  }
  return chances > 2;
}

bool Reach::can_burn(Vec2 at, const Rect& box) const {
  constexpr int kLevelHead = 90;
  const int way = sign(box.centre().x - at.x);
  const Vec2 from = standing_mouth(at, way, kLevelHead);
  const Vec2 to = box.centre() - from;
  // The centre must lie ahead of the mouth and not too steeply: 3 metres ahead allows just under 6
  // metres up or down.
  return gap(from, box) < kLongestFlame && to.x * way > std::abs(to.y) / 2;
}

double Reach::bite_radius() const {
  return game_.dinosaur.final_body_koleso3->shapes().front()->radius();
}

Vec2 Reach::mouth_with(int head_frame) const {
  const Vec2 on_screen = game::head_clip(game_).local_to_global(mouths_[head_frame]);
  return {game::fyz_x(game_, on_screen.x), game::fyz_y(game_, on_screen.y)};
}

Vec2 Reach::standing_mouth(Vec2 at, int way, int head_frame) const {
  // The figure's origin is taken to be at the feet, and it is drawn facing right, so only x is
  // mirrored.
  const Vec2 offset = (head_at_rest_ + mouths_[head_frame]) / kFigurePixelsPerMetre;
  return at + Vec2{offset.x * way, offset.y};
}

Vec2 Reach::spit_speed(int way, Vec2 own_speed) const {
  const game::Clip& jaw = game::jaw_clip(game_);
  const bool car =
      game::jaw_holds(jaw, "auto") && game::kind_in_jaw(jaw.get("auto").frame()) != game::kItemKind;
  const double angle = platform::to_radians(jaw.rotation());
  // A car leaves at 10 * 1.5 = 15 metres a second and anything else at 33, before the dinosaur's
  // own speed, which is scaled by 1.5 as well.
  return (Vec2{std::cos(angle) * way, std::sin(angle)} * (car ? 10 : 22) + own_speed) * 1.5;
}

bool Reach::hits(const Throw& thrown, const Body& target, double delay) const {
  // Only what has a life bar feels a throw that has lost its force.
  const bool any_range = game::record(target).ubytok.has_value();
  const Rect box = target.bounds();
  // Half sizes of the part that must be hit, with a floor for small bodies: a box 4 metres wide
  // gives 1.4 to each side, one 2 metres wide gives 1.2 rather than 0.7.
  const Vec2 core{std::max(box.width * 0.35, 1.2), std::max(box.height * 0.35, 0.9)};
  Vec2 end = thrown.from;
  Vec2 speed = thrown.speed;
  for (double time = 0;; time += kTimeStep) {
    // The target is moved on by its velocity during the flight, but for the delay before the throw
    // only sideways.
    const Vec2 off =
        end - box.centre() - target.velocity() * time - Vec2{target.velocity().x * delay, 0};
    if (std::abs(off.x) < core.x && std::abs(off.y) < core.y) break;
    const bool spent = (end - thrown.from).length() > kLongestThrow;
    if (time > kLongestFlight || (spent && !any_range)) return false;
    if (spent) speed.x *= 0.95;
    speed.y += kGravity * kTimeStep;
    end = end + speed * kTimeStep;
  }
  if (end == thrown.from) return true;
  // The target itself must not count, since the ray ends inside it. Crates that aren't static
  // don't stop a throw either.
  return !blocked(game_, thrown.from, end, [&target](const Game&, const Body& body) {
    return &body != &target && !game::record(body).nedotykove_objekty.has("kamen") &&
           (body.is_static() || game::record(body).meno != "krabica");
  });
}

bool Reach::has_headroom(Vec2 at, double jump_height) const {
  const Vec2 back = at - Vec2{0, 2 * kHalfBody.y};
  return !blocked(game_, back, back - Vec2{0, jump_height}, stops_dinosaur);
}

}  // namespace drive
