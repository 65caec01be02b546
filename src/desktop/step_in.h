#pragma once

#include <memory>

#include "game/model/game.h"

namespace desktop {

/// A click on prey a step or two beyond the mouth walks the dinosaur up to it before the bite, as
/// a player would with the keys; one on prey in reach of a dinosaur that walks on stops it there.
/// The bite waits until the prey is in reach, so the jaw never opens long enough to breathe fire on
/// the way. Prey under the body or the chin, where the head can't reach down, is first walked away
/// from, and the dinosaur turns back to it.
class StepIn {
 public:
  enum class Next { kWalk, kBite, kNone };

  /// Whether a click there starts a step: on something biteable ahead, past the reach, yet near
  /// and level enough that walking there is what the player meant; or on something underfoot.
  bool start(const game::Game& game, platform::Vec2 point);
  /// Once a frame, while stepping: walk on, or start the bite at `spot()` and walk on.
  Next follow(const game::Game& game);
  /// The keys win: the walk ends, and a bite not yet started is dropped.
  void stop() { stepping_ = false; }
  void let_go() { released_ = true; }

  bool stepping() const { return stepping_; }
  /// Stepping, not yet at the prey, and not between two strides.
  bool walking() const { return stepping_ && walking_ && !resting_; }
  /// Walking, with the bite yet to start.
  bool waiting() const { return stepping_ && !bitten_; }
  /// Which way the left stick leans.
  double way() const { return phase_ == Phase::kAway ? -way_ : way_; }
  bool released() const { return released_; }
  /// The clicked spot of the prey where it is now.
  platform::Vec2 spot() const;

 private:
  enum class Phase { kAway, kRound, kToward };
  // Frames of walking before the bite goes off anyway, and after it at most; frames that getting
  // out from over the prey and round to it may take, from a run too.
  static constexpr int kLongest = 24, kBiting = 8, kBackingOut = 100;

  /// Past `in_reach` pixels beyond the mouth's circle, and not so far that a step won't do.
  static bool a_step_ahead(const game::Game& game, const platform::Rect& box, double in_reach);
  /// In reach, but a walk would carry the dinosaur past before the head came round to it.
  static bool overtaking(const game::Game& game, const platform::Rect& box);
  static bool underfoot(const game::Game& game, const platform::Rect& box);
  /// Whether facing the prey again would have it clear of the chin.
  bool clear(const game::Game& game, const platform::Rect& box) const;
  /// Getting out from over the prey; false once that is over or has failed.
  bool back_out(const game::Game& game, const platform::Rect& box);
  bool facing(const game::Game& game) const;
  /// Whether the walk pauses between strides, so as to stay below the pace that zooms the view.
  bool rest(const game::Game& game, const game::Body& thing, bool fleeing) const;

  std::weak_ptr<game::Body> thing_;
  platform::Vec2 spot_;
  /// The way to the prey.
  double way_ = 0;
  int frames_ = 0;
  /// Pixels beyond the mouth's circle at which the bite starts.
  double near_enough_ = 0;
  Phase phase_ = Phase::kToward;
  bool stepping_ = false;
  bool walking_ = false;
  bool released_ = false;
  bool bitten_ = false;
  bool resting_ = false;
};

}  // namespace desktop
