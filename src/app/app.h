#pragma once

#include <memory>

#include "app/keyboard_finger.h"
#include "game/root/game_root.h"
#include "platform/runtime.h"

namespace app {

/// The whole application, without a window: what the window loop, the driver and the whole-game
/// tests all run.
class App {
 public:
  /// `painter` must outlive the app. Throws Error when the content can't be read.
  App(platform::Log& log, platform::RuntimeOptions options, platform::Painter& painter);

  platform::Runtime& runtime() { return runtime_; }
  /// Null until the game has been started.
  game::GameRoot* game_root() { return root_.get(); }
  KeyboardFinger& keyboard() { return keyboard_; }

 private:
  bool sticks_armed() const;

  platform::Runtime runtime_;
  std::shared_ptr<game::GameRoot> root_;
  KeyboardFinger keyboard_;
};

}  // namespace app
