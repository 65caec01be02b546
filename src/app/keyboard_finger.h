#pragma once

#include <functional>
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

  /// The mouse is the other finger. On the right stick it lands already leaning toward the
  /// pointer's height, so that a plain click on someone bites them. For a player who steers with
  /// the keys it is always on that stick, wherever the pointer is.
  void mouse_down(platform::Vec2 point);
  void mouse_move(platform::Vec2 point);
  void mouse_up(platform::Vec2 point);

 private:
  platform::Vec2 mouse_finger(platform::Vec2 pointer) const;
  platform::Vec2 direction() const;
  void follow_keys();

  platform::Input& input_;
  std::function<bool()> armed_;
  /// In the order pressed: of two opposite keys the later counts.
  std::vector<platform::Key> held_;
  bool down_ = false;
  /// The keys have been used since the sticks were armed.
  bool steering_ = false;
  /// The present mouse gesture works the right stick.
  bool aiming_ = false;
  platform::Vec2 pointer_;
};

}  // namespace app
