#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/colour.h"
#include "platform/core/ease.h"
#include "platform/core/geometry.h"
#include "platform/time/clock.h"

namespace platform {

class DisplayObject;
class Log;

/// The end values and timing of a tween, written with designated initialisers in this order.
struct Move {
  std::optional<double> x;
  std::optional<double> y;
  /// Both axes.
  std::optional<double> scale;
  std::optional<double> scale_x;
  std::optional<double> scale_y;
  std::optional<double> rotation;
  std::optional<double> alpha;
  /// Alpha that also hides the object at 0 and shows it above.
  std::optional<double> fade;
  /// `ColourEffect{}` is back to normal.
  std::optional<ColourEffect> colour;
  /// A clip's frame; the clip is stopped.
  std::optional<int> frame;
  /// Goes to `x`, `y` along a smooth curve through this point.
  std::optional<Vec2> through;

  /// Seconds.
  double delay = 0;
  Ease ease = Ease::kQuadOut;
  /// When a move starts, after its delay, it takes its properties away from the target's running
  /// moves; one left with none is dropped without its end action. `alongside` leaves them be.
  bool alongside = false;
  std::function<void()> then;
};

/// Timed moves, stepped once a frame. Start values are read when a move starts. A move without
/// duration and delay ends within the call. Moves of an object that is gone are dropped.
class Tweens {
 public:
  Tweens(const Clock& clock, Log& log);
  ~Tweens();

  void to(DisplayObject& target, double seconds, Move move);
  /// Moves a plain number, which must outlive the tween or be passed to `kill_owned_by`. Only the
  /// timing fields of `move` count.
  void to(double& value, double end, double seconds, Move move = {});
  /// Calls `action` after a time, unless `kill_owned_by(owner)` comes first.
  void wait(double seconds, std::function<void()> action, const void* owner = nullptr);

  /// Drops the target's moves, running or delayed, where they are and without their end actions.
  void kill(const DisplayObject& target);
  /// The same for the target and everything in it.
  void kill_within(const DisplayObject& target);
  void kill_owned_by(const void* value_or_owner);
  bool moving(const DisplayObject& target) const;

  /// Brings every move up to the clock.
  void step();
  /// Time spent paused doesn't count.
  void set_paused(bool paused);

 private:
  struct Tween;

  double now() const;
  void add(Tween settings, double seconds);
  void start(Tween& tween);
  void update(Tween& tween);

  const Clock& clock_;
  Log& log_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  double time_paused_ms_ = 0;
  std::optional<double> paused_at_ms_;
};

}  // namespace platform
