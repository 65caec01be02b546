#pragma once

#include "platform/input/input.h"

namespace drive {

/// The test player's only way into the game: a finger on each stick.
class Thumbs {
 public:
  explicit Thumbs(platform::Input& input) : input_(input) {}

  /// Leans the left stick; each of the two is -1, 0 or 1. Both 0 lets go.
  void lean(int across, int down = 0);
  /// A flick that turns the dinosaur without moving it.
  void flick(int across);

  /// Putting the right thumb down opens the jaw, or chews or spits what it holds.
  void press();
  /// Lifting it bites.
  void release();
  bool pressed() const { return right_down_; }
  /// Drags it so that the dinosaur looks at this height of the screen.
  void look_at(double screen_y);

 private:
  platform::Input& input_;
  bool left_down_ = false;
  bool right_down_ = false;
};

}  // namespace drive
