#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/window.h"
#include "platform/runtime.h"

namespace desktop {

/// The key that a name such as "a", "left" or "escape" stands for.
std::optional<platform::Key> key_named(std::string_view name);

/// A desktop has one pointer and the game needs two thumbs: the direction keys act as a finger on
/// the left stick, the mouse as one on the right. The game sees only touches. The window and the
/// driver both play through this, so what the driver shows is what a player gets.
class KeysAndMouse {
 public:
  /// `armed` tells whether there is a stick to touch.
  KeysAndMouse(platform::Runtime& runtime, std::function<bool()> armed);
  KeysAndMouse(const KeysAndMouse&) = delete;
  KeysAndMouse& operator=(const KeysAndMouse&) = delete;

  void key(platform::Key key, bool down);
  void press(platform::Key key) { this->key(key, true); }
  void release(platform::Key key) { this->key(key, false); }

  /// The left button, in stage pixels. On the right stick it lands already leaning toward the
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

}  // namespace desktop
