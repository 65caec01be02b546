#pragma once

#include <functional>
#include <memory>

#include "game/root/front_end.h"

namespace game {

/// The game: a clip whose frames are its phases (start-up, menu, level start, the levels), and the
/// owner of all its state. Put it on the stage and it runs by itself. One to a runtime.
class GameRoot : public Clip {
 public:
  /// `show_ad` is the game's only call to the shell. Throws Error on bad content.
  static std::shared_ptr<GameRoot> create(platform::Runtime& runtime,
                                          std::function<void()> show_ad);
  /// For `create`.
  GameRoot(platform::Runtime& runtime, std::function<void()> show_ad);

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  FrontEnd& front_end() { return front_; }

  /// From the menu frame into a level, locked or not; for tools and tests.
  void start_level_directly(int level);

 private:
  void add_frame_scripts();
  void connect_hooks();

  Game game_;
  FrontEnd front_;
};

}  // namespace game
