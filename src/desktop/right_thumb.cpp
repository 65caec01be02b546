#include "desktop/right_thumb.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/head_aim.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/screen.h"
#include "platform/render/window.h"

namespace desktop {
namespace {

using platform::Vec2;

constexpr int kMouse = platform::WindowEvent::kMouse;
constexpr Vec2 kHome{716, 370};
// Near enough for the mouth to take what was clicked: in degrees round the neck, or in pixels
// from the mouth, which is what counts when prey runs under the head.
constexpr double kAimed = 4, kAtMouth = 40;
// The jaw breathes fire from its frame 19 and charges the roar on 18: a click lets go before.
constexpr int kLastBiteFrame = 17;
// Frames a click that has let go waits for the head, which the view's pace holds back; past
// this, what runs is gone before the head comes round.
constexpr int kLongestWait = 12;
// Degrees within which a throw goes where it was aimed, or, as the jaw swings across the aim,
// near enough; and frames it waits for the jaw at most.
constexpr double kThrowAimed = 2, kThrowCrossed = 7;
constexpr int kLongestAim = 24;
// A click while the jaws still chew (some 1.5 s) or snap waits for them, rather than being lost.
constexpr int kLongestQueue = 48;

// What drives at the mouth faster than this, in metres a second, is waited for with the jaws open:
// the head can't dip to it in the moment a click lasts. At most for so many frames.
constexpr double kFastApproach = 4;
constexpr int kLongestHold = 36;
// Frames before its front meets the mouth that the jaws begin to snap.
constexpr double kSnapLead = 1;

bool full(const platform::Clip& jaw) { return jaw.label() == "zranie"; }
bool snapping(const platform::Clip& jaw) { return jaw.label() == "kusni"; }
bool carrying(const platform::Clip& jaw) { return full(jaw) && game::jaw_holds(jaw, "auto"); }
bool busy(const platform::Clip& jaw) { return snapping(jaw) || jaw.label() == "zuvanie"; }
/// What hangs from the jaws, held or still being chewed; empty when nothing does.
std::string_view hanging(const platform::Clip& jaw) {
  if (!full(jaw) && jaw.label() != "zuvanie") return {};
  for (const std::string_view held : {"auto", "zradlo"}) {
    if (game::jaw_holds(jaw, held)) return held;
  }
  return {};
}

/// Frames until a thing driving fast at the mouth reaches it, 0 once it has and is still under it;
/// none for one that isn't, such as prey that the dinosaur runs down.
std::optional<double> frames_to_mouth(const game::Game& game, const game::Body& thing) {
  const double way = game::faces_left(game) ? -1 : 1;
  if (-thing.velocity().x * way < kFastApproach) return std::nullopt;
  const double closing = (game.dinosaur.cart->velocity().x - thing.velocity().x) * way;
  const platform::Rect box = game::record(thing).global_bounds();
  const double front = way > 0 ? box.x : box.right();
  const double back = way > 0 ? box.right() : box.x;
  const double mouth = game::jaw_clip(game).get("huba").global_position().x;
  if ((back - mouth) * way < 0) return std::nullopt;
  // Clicked as it already rides in under the head, the jaws snap at once.
  const double gap = std::max((front - mouth) * way, 0.0);
  return gap / (closing * game::kTimeStep * game.camera.mierka);
}

/// Whether the jaws may stay open: wide open they breathe fire when there is fuel, and a full
/// charge of the roar stops the bite.
bool may_hold_open(const game::Game& game, const platform::Clip& jaw) {
  if (game.player().roar >= game::kFullRoar - 1) return false;
  if (jaw.label() == "otvor" && jaw.frame() < kLastBiteFrame) return true;
  const bool open = jaw.label() == "otvor" || jaw.label() == "megaroar" || jaw.label() == "fire";
  return open && game.fire.horenie_pocet <= 0;
}

}  // namespace

void RightThumb::press(const game::Game& game, Vec2 point) {
  take_aim(game, point);
  // The view lets the jaw turn only so fast: a throw waits until it points where one clicked.
  if (hold_ == Hold::kResting && carrying(game::jaw_clip(game))) {
    hold_ = Hold::kAiming;
    waited_ = 0;
    return lean(game);
  }
  // Lifting a resting thumb leaves a full jaw alone; the new touch then chews or spits.
  if (hold_ != Hold::kNone) lift();
  if (full(game::jaw_clip(game))) return tap(game);
  // Held on, the stick opens the jaws again once they are free.
  queued_ = busy(game::jaw_clip(game)) ? kLongestQueue : 0;
  queued_facing_left_ = game::faces_left(game);
  touch(game);
  hold_ = Hold::kPressed;
}

void RightThumb::point(const game::Game& game, Vec2 point) {
  // A held button drags the spot it took along, so a view that moves under a still pointer
  // doesn't move the aim.
  if (hold_ == Hold::kPressed) {
    spot_ = spot_ + (point - pointer_);
    target_ = target_ + (point - pointer_) / game.camera.mierka;
    pointer_ = point;
  } else {
    take_aim(game, point);
  }
  if (hold_ != Hold::kNone) lean(game);
}

void RightThumb::take_aim(const game::Game& game, Vec2 point) {
  pointer_ = point;
  target_ = world_point(game, point);
  const game::BodyPtr thing = thing_at(game, point);
  thing_ = thing;
  if (!thing) return;
  const platform::Rect box = game::record(thing).global_bounds();
  spot_ = point - Vec2{box.x, box.y};
}

Vec2 RightThumb::target(const game::Game& game) const {
  // Resting, it follows the pointer itself; a throw goes at what was clicked, as the view moves.
  if (hold_ == Hold::kResting) return pointer_;
  const game::BodyPtr thing = thing_.lock();
  if (!thing || !thing->alive()) return stage_point(game, target_);
  return spot_in(game::record(thing).global_bounds(), spot_);
}

void RightThumb::release(const game::Game& game) {
  if (hold_ != Hold::kPressed) return;
  hold_ = Hold::kLetting;
  waited_ = 0;
  follow(&game);
}

void RightThumb::follow(const game::Game* game) {
  if (hold_ == Hold::kNone) return;
  if (!game) return lift();
  const platform::Clip& jaw = game::jaw_clip(*game);
  // A click that waits for the jaws is dropped once the dinosaur turns round: the player has other
  // things in mind, and the bite would snap at whatever the snout then met.
  const bool waiting = queued_ > 0 && jaw.label() != "otvor";
  if (waiting && game::faces_left(*game) != queued_facing_left_) {
    queued_ = 0;
    return lift();
  }
  switch (hold_) {
    case Hold::kNone: break;
    case Hold::kPressed: lean(*game); break;
    case Hold::kLetting: {
      lean(*game);
      if (queued_ > 0 && jaw.label() != "otvor") {
        --queued_;
        break;
      }
      queued_ = 0;
      const bool opening = jaw.label() == "otvor" && jaw.frame() < kLastBiteFrame;
      const game::BodyPtr thing = thing_.lock();
      const auto coming = thing && thing->alive() ? frames_to_mouth(*game, *thing) : std::nullopt;
      if (coming) {
        const bool held = may_hold_open(*game, jaw) && ++waited_ <= kLongestHold;
        if (!held || *coming <= kSnapLead) let_go(*game);
        break;
      }
      const Vec2 at = target(*game);
      const bool aimed =
          std::abs(aim_error(*game, at)) < kAimed || from_mouth(*game, at) < kAtMouth;
      if (!opening || aimed || ++waited_ > kLongestWait) let_go(*game);
      break;
    }
    case Hold::kAiming: {
      lean(*game);
      const double error = throw_error(*game, arc_toward(*game, target(*game)));
      // Low down, the head's frames lie so far apart that the jaw may swing to and fro across the
      // aim: once it crosses near enough, that is as good as it comes.
      const bool crossed = waited_ > 0 && (error > 0) != (aim_error_ > 0);
      const bool aimed = std::abs(error) < (crossed ? kThrowCrossed : kThrowAimed);
      aim_error_ = error;
      if (!aimed && ++waited_ <= kLongestAim) break;
      lift();
      tap(*game);
      break;
    }
    case Hold::kResting:
      if (full(jaw) || snapping(jaw)) {
        lean(*game);
      } else {
        settle(*game);
        lift();
      }
      break;
  }
}

void RightThumb::lift() {
  if (hold_ == Hold::kNone) return;
  hold_ = Hold::kNone;
  input_.finger_up(kMouse, finger_);
}

void RightThumb::settle(const game::Game& game) {
  // A look beyond the screen leans the view as far as the screen's edge does. Let go there, so
  // that the stick's easing back starts at the edge and not from far off.
  finger_ = finger_at(game, std::clamp(game.controls.mouseY2, 0.0, game::kScreenHeight));
  input_.finger_move(kMouse, finger_);
}

void RightThumb::touch(const game::Game& game) {
  finger_ = kHome;
  input_.finger_down(kMouse, finger_);
  lean(game);
}

void RightThumb::tap(const game::Game& game) {
  touch(game);
  hold_ = Hold::kPressed;
  lift();
}

void RightThumb::lean(const game::Game& game) {
  // A full jaw points itself at the pointer, as what it holds flies along it.
  // A throw aims along the arc that lands on what was clicked.
  const Vec2 at = hold_ == Hold::kAiming ? arc_toward(game, target(game)) : target(game);
  const bool throwing =
      (hold_ == Hold::kResting || hold_ == Hold::kAiming) && full(game::jaw_clip(game));
  double error = throwing ? throw_error(game, at) : aim_error(game, at);
  // Carried about, a vehicle or a person stays above the street; once a click throws it, the jaw
  // points where it must, for the moment that takes.
  const std::string_view held = hanging(game::jaw_clip(game));
  if (hold_ == Hold::kResting && !held.empty()) error = above_ground(game, error, held);
  // The view may lean only so far between two frames, whatever moves the finger in between.
  if (game.counters.poco != frame_.first) frame_ = {game.counters.poco, game.controls.mouseY2};
  const double height = look_height_toward(game, error);
  finger_ = finger_at(game, look_height_on_way(game, frame_.second, height));
  input_.finger_move(kMouse, finger_);
}

void RightThumb::let_go(const game::Game& game) {
  lift();
  // A snapping jaw may catch something: rest on the stick so that the head keeps to the pointer.
  if (!snapping(game::jaw_clip(game))) return;
  touch(game);
  hold_ = Hold::kResting;
}

}  // namespace desktop
