/*
 * Moves display objects and plain numbers to end values over time, and runs actions after a delay.
 * Each call becomes a `Tween` in a list sorted by start time, and `step` brings them up to
 * `now()`, which leaves out paused time. On starting, a tween reads its start values and takes
 * contested properties from started tweens with the same owner. Ending or killing one only marks
 * it; `step` erases it afterwards, so `live()` must be asked until then.
 */
#include "platform/tween/tweens.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/clip.h"

namespace platform {
namespace {

// Ties a field of `Move` to its getter and setter, so that reading, showing and contesting all
// walk one table.
struct RealProperty {
  std::optional<double> Move::*end;
  double (DisplayObject::*get)() const;
  void (DisplayObject::*set)(double);
};

constexpr RealProperty kRealProperties[] = {
    {&Move::x, &DisplayObject::x, &DisplayObject::set_x},
    {&Move::y, &DisplayObject::y, &DisplayObject::set_y},
    {&Move::scale_x, &DisplayObject::scale_x, &DisplayObject::set_scale_x},
    {&Move::scale_y, &DisplayObject::scale_y, &DisplayObject::set_scale_y},
    {&Move::rotation, &DisplayObject::rotation, &DisplayObject::set_rotation},
    {&Move::alpha, &DisplayObject::alpha, &DisplayObject::set_alpha},
};

// Fills every field that `show` reads from `from`, which is why `show` dereferences them
// unchecked. An object that is no clip gets frame 1.
Move values_of(DisplayObject& object) {
  Move values{.colour = object.colour(), .frame = object.as_clip() ? object.as_clip()->frame() : 1};
  for (const auto& property : kRealProperties) values.*property.end = (object.*property.get)();
  return values;
}

// The parabola that passes through `middle` half way.
Vec2 along_curve(Vec2 from, Vec2 middle, Vec2 to, double t) {
  // A quadratic curve is at from/4 + control/2 + to/4 half way. From 0 through 5 to 4 gives a
  // control of 8, and half way 0 + 4 + 1 = 5.
  const Vec2 control = middle * 2 - (from + to) / 2;
  return from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t);
}

void show(DisplayObject& object, const Move& from, const Move& to, double progress) {
  for (const auto& property : kRealProperties) {
    if (const auto& end = to.*property.end) {
      (object.*property.set)(std::lerp(*(from.*property.end), *end, progress));
    }
  }
  // Replaces the straight position set by the loop above. If a later move has taken `x` or `y`,
  // the curve is off and the axis that is left runs straight.
  if (to.through && to.x && to.y) {
    object.set_position(along_curve({*from.x, *from.y}, *to.through, {*to.x, *to.y}, progress));
  }
  if (to.fade && to.alpha) object.set_visible(object.alpha() > 0);
  if (to.colour) object.set_colour(mix(*from.colour, *to.colour, progress));
  if (Clip* clip = to.frame ? object.as_clip() : nullptr) {
    // Rounds to the nearest frame: half way from 1 to 4 is 2.5, which shows frame 3.
    clip->goto_and_stop(to_int(std::round(std::lerp(*from.frame, *to.frame, progress))));
  }
}

// Takes the properties of `winner` out of `loser`. True if that took the last of them.
bool overwrite(Move& loser, const Move& winner) {
  bool taken = false;
  bool left = false;
  const auto take = [&](auto& lost, const auto& won) {
    // Must look at `lost` before the reset below. Without `taken`, a tween that never had a
    // property, such as a wait, would count as emptied and lose its action.
    taken = taken || (lost && won);
    if (won) lost.reset();
    left = left || lost.has_value();
  };
  for (const auto& property : kRealProperties) take(loser.*property.end, winner.*property.end);
  take(loser.colour, winner.colour);
  take(loser.frame, winner.frame);
  return taken && !left;
}

}  // namespace

struct Tweens::Tween {
  /// What `kill` knows it by.
  const void* owner = nullptr;
  /// It moves an object, or a number (with its ends in `x`), or nothing.
  std::optional<std::weak_ptr<DisplayObject>> object;
  double* number = nullptr;

  Move from;
  Move to;
  double start_ms = 0;
  double duration_ms = 0;
  bool started = false;
  bool over = false;

  bool live() const { return !over && !(object && object->expired()); }
};

Tweens::Tweens(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

Tweens::~Tweens() = default;

void Tweens::to(DisplayObject& target, double seconds, Move move) {
  // The shorthands are spelled out here, as the property table knows only the separate scales and
  // `alpha`. They win over separate values given beside them.
  if (move.scale) move.scale_x = move.scale_y = move.scale;
  if (move.fade) move.alpha = move.fade;
  add({.owner = &target, .object = target.weak_from_this(), .to = std::move(move)}, seconds);
}

void Tweens::to(double& value, double end, double seconds, Move move) {
  move.x = end;
  add({.owner = &value, .number = &value, .to = std::move(move)}, seconds);
}

void Tweens::wait(double seconds, std::function<void()> action, const void* owner) {
  // The time is the delay and the duration is 0, so the first update after the delay ends the
  // tween and runs the action.
  add({.owner = owner, .to = {.delay = seconds, .then = std::move(action)}}, 0);
}

void Tweens::kill(const DisplayObject& target) { kill_owned_by(&target); }

void Tweens::kill_within(const DisplayObject& target) {
  for (const auto& tween : tweens_) {
    // Climbs from the tween's object towards the root until it meets the target. Numbers and waits
    // have no object and are left alone.
    const DisplayObject* object = tween->object ? tween->object->lock().get() : nullptr;
    while (object && object != &target) object = object->parent();
    if (object) tween->over = true;
  }
}

void Tweens::kill_owned_by(const void* value_or_owner) {
  for (const auto& tween : tweens_) {
    if (tween->owner == value_or_owner) tween->over = true;
  }
}

bool Tweens::moving(const DisplayObject& target) const {
  return std::ranges::any_of(
      tweens_, [&](const auto& tween) { return tween->owner == &target && tween->live(); });
}

void Tweens::step() {
  // Actions may add tweens while this loop runs, hence the copy. A tween killed by an earlier
  // action is still in it, but `update` skips it by its mark.
  const auto present = tweens_;
  for (const auto& tween : present) update(*tween);
  std::erase_if(tweens_, [](const auto& tween) { return !tween->live(); });
}

void Tweens::set_paused(bool paused) {
  if (paused == paused_at_ms_.has_value()) return;
  if (paused) {
    paused_at_ms_ = clock_.now_ms();
  } else {
    // Paused at 1000 and resumed at 1500, 500 is added here, so at 1600 `now()` gives 1100.
    time_paused_ms_ += clock_.now_ms() - *paused_at_ms_;
    paused_at_ms_.reset();
  }
}

double Tweens::now() const { return paused_at_ms_.value_or(clock_.now_ms()) - time_paused_ms_; }

void Tweens::add(Tween settings, double seconds) {
  const auto tween = std::make_shared<Tween>(std::move(settings));
  tween->start_ms = now() + tween->to.delay * 1000;
  tween->duration_ms = seconds * 1000;
  // In order of starting, so that steps falling into one frame still happen in turn.
  const auto start_of = [](const auto& other) { return other->start_ms; };
  // Tweens with equal start times keep the order of their calls, as `upper_bound` inserts behind
  // them.
  tweens_.insert(std::ranges::upper_bound(tweens_, tween->start_ms, {}, start_of), tween);
  if (tween->to.delay > 0) return;
  if (seconds > 0) {
    start(*tween);
  } else {
    update(*tween);
  }
}

void Tweens::start(Tween& tween) {
  if (tween.object) tween.from = values_of(*tween.object->lock());
  if (tween.number) tween.from.x = *tween.number;
  for (const auto& other : tweens_) {
    // The new tween is in the list already, but `started` is still false, which keeps it from
    // taking its own properties.
    const bool rival = !tween.to.alongside && other->started && other->owner == tween.owner;
    if (rival && overwrite(other->to, tween.to)) other->over = true;
  }
  tween.started = true;
}

void Tweens::update(Tween& tween) {
  const double elapsed_ms = now() - tween.start_ms;
  if (!tween.live() || elapsed_ms < -Clock::kRoundingMs) return;
  if (!tween.started) start(tween);

  // Without a duration this is true for any tween that gets past the check above, so the division
  // below never sees 0.
  const bool ends = elapsed_ms >= tween.duration_ms - Clock::kRoundingMs;
  const double progress = ends ? 1 : eased(tween.to.ease, elapsed_ms / tween.duration_ms);
  // Set before the action runs, so that `moving` no longer counts this tween when the action asks.
  tween.over = ends;
  const auto object = tween.object ? tween.object->lock() : nullptr;
  if (object) show(*object, tween.from, tween.to, progress);
  if (tween.number) *tween.number = std::lerp(*tween.from.x, *tween.to.x, progress);
  if (ends && tween.to.then) log_.guard(tween.to.then);
}

}  // namespace platform
