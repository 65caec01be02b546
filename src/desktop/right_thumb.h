#pragma once

#include <utility>

#include "game/model/game.h"
#include "platform/input/input.h"

namespace desktop {

/// The mouse as a thumb on the right stick. A click bites what it lands on: the thumb stays down
/// until the head has come round to the clicked spot, however short the click, and lets go before
/// the jaw opens wide enough to breathe fire, which takes a hold. While the jaw holds something
/// the thumb rests on the stick, so that the head follows the pointer and a spit goes where one
/// clicks. It aims at what was clicked, as it moves, or else at the clicked spot of the world,
/// which stays put while the view moves.
class RightThumb {
 public:
  explicit RightThumb(platform::Input& input) : input_(input) {}

  void press(const game::Game& game, platform::Vec2 point);
  /// The pointer moved, with the button held or not.
  void point(const game::Game& game, platform::Vec2 point);
  void release(const game::Game& game);
  /// Once a frame; null while no level is in play.
  void follow(const game::Game* game);
  /// Takes the thumb off at once.
  void lift();
  bool down() const { return hold_ != Hold::kNone; }
  /// What the last press was on, if anything.
  std::weak_ptr<game::Body> aimed_at() const { return thing_; }

 private:
  enum class Hold { kNone, kPressed, kLetting, kResting, kAiming };

  void touch(const game::Game& game);
  /// A touch that lifts at once: on a full jaw it swallows or throws, and that is all. Held on,
  /// the stick would open the jaws again once they are free, and letting go would snap them.
  void tap(const game::Game& game);
  void lean(const game::Game& game);
  void let_go(const game::Game& game);
  void settle(const game::Game& game);
  void take_aim(const game::Game& game, platform::Vec2 point);
  platform::Vec2 target(const game::Game& game) const;

  platform::Input& input_;
  Hold hold_ = Hold::kNone;
  /// What was clicked, and where on its picture, in pixels from its corner.
  std::weak_ptr<game::Body> thing_;
  platform::Vec2 spot_;
  /// Otherwise the clicked spot, in the world's metres.
  platform::Vec2 target_;
  platform::Vec2 pointer_;
  platform::Vec2 finger_;
  int waited_ = 0;
  /// Where the throw's aim was off last frame, in degrees.
  double aim_error_ = 0;
  /// The frame and the look height that it began with.
  std::pair<int, double> frame_{-1, 0};
  /// Frames that a click made while the jaws were busy may still wait for them.
  int queued_ = 0;
  bool queued_facing_left_ = false;
};

}  // namespace desktop
