#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/window.h"
#include "platform/runtime.h"

namespace app {

/// A desktop has one pointer and the game needs two thumbs: the direction keys act as a finger on
/// the left stick. The game sees only touches.
class KeyboardFinger {
 public:
  /// `armed` tells whether there is a stick to touch.
  KeyboardFinger(platform::Runtime& runtime, std::function<bool()> armed);
  KeyboardFinger(const KeyboardFinger&) = delete;
  KeyboardFinger& operator=(const KeyboardFinger&) = delete;

  void press(platform::Key key);
  void release(platform::Key key);

  /// Where a mouse press at `point`, and the moves that follow it, touch the stage. For a player
  /// who steers with the keys that is always the right stick, wherever the pointer is.
  platform::Vec2 mouse_press(platform::Vec2 point);
  platform::Vec2 mouse_move(platform::Vec2 point) const;

 private:
  platform::Vec2 direction() const;
  void follow_keys();

  platform::Input& input_;
  std::function<bool()> armed_;
  /// In the order pressed: of two opposite keys the later counts.
  std::vector<platform::Key> held_;
  bool down_ = false;
  /// The keys have been used since the sticks were armed.
  bool steering_ = false;
  /// How far to the right the present mouse gesture is moved, if it is.
  std::optional<double> mouse_shift_;
};

}  // namespace app
