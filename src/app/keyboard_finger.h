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

 private:
  platform::Vec2 direction() const;
  void follow_keys();

  platform::Input& input_;
  std::function<bool()> armed_;
  /// In the order pressed: of two opposite keys the later counts.
  std::vector<platform::Key> held_;
  bool down_ = false;
};

}  // namespace app
