#pragma once

#include <memory>

#include "desktop/keys_and_mouse.h"
#include "game/root/game_root.h"
#include "platform/runtime.h"
#include "shell/shell.h"

namespace app {

/// The whole application, without a window: what the window loop, the driver and the whole-game
/// tests all run.
class App {
 public:
  /// `painter` must outlive the app. Throws Error when the content can't be read.
  App(platform::Log& log, platform::RuntimeOptions options, platform::Painter& painter);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  platform::Runtime& runtime() { return runtime_; }
  /// Null until the game has been started.
  game::GameRoot* game_root() { return root_; }
  shell::Shell& shell() { return shell_; }
  desktop::KeysAndMouse& keyboard() { return keyboard_; }

 private:
  platform::ClipPtr create_game(std::function<void()> show_ad);
  bool sticks_armed() const;

  platform::Runtime runtime_;
  /// The shell keeps it on the stage for the life of the app.
  game::GameRoot* root_ = nullptr;
  desktop::KeysAndMouse keyboard_;
  shell::Shell shell_;
};

}  // namespace app
