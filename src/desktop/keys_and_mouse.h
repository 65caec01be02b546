#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/right_thumb.h"
#include "desktop/step_in.h"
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
  /// `level` gives the game while its sticks are armed, and null otherwise.
  KeysAndMouse(platform::Runtime& runtime, std::function<game::Game*()> level);
  KeysAndMouse(const KeysAndMouse&) = delete;
  KeysAndMouse& operator=(const KeysAndMouse&) = delete;

  void key(platform::Key key, bool down);
  void press(platform::Key key) { this->key(key, true); }
  void release(platform::Key key) { this->key(key, false); }

  /// The left button, in stage pixels. In play it bites, throws and breathes fire toward the
  /// pointer, wherever on the stage it is, except on the strip of buttons; elsewhere it clicks.
  void mouse_down(platform::Vec2 point);
  /// With the button held or not.
  void mouse_move(platform::Vec2 point);
  void mouse_up(platform::Vec2 point);

  /// A finger on a touch screen goes straight to the sticks; from then on they show.
  void finger_down(int finger, platform::Vec2 point);
  void finger_move(int finger, platform::Vec2 point);
  void finger_up(int finger, platform::Vec2 point);

 private:
  platform::Vec2 direction() const;
  /// A jump key let go before the game took the jump still presses up.
  bool tapping_up() const;
  /// No key is held but the one that walks the way the dinosaur faces.
  bool only_ahead(const game::Game& game) const;
  void follow_keys();
  void show_sticks(game::Game& game) const;
  /// While the mouse's thumb is down, the look is the thumb's alone.
  void hold_look(game::Game& game) const;
  void step(game::Game* game);
  /// A bite, throw or swallow there, which tells the jaws what it was on.
  void press(game::Game& game, platform::Vec2 point);

  platform::Input& input_;
  std::function<game::Game*()> level_;
  /// In the order pressed: of two opposite keys the later counts.
  std::vector<platform::Key> held_;
  bool down_ = false;
  /// A tap of the jump key in the air just before landing would be lost, where a hold jumps as the
  /// feet touch: so up stays pressed for this many frames, or until the jump is taken.
  static constexpr int kJumpTap = 10;
  int jump_tap_ = 0;
  RightThumb thumb_;
  StepIn step_;
  /// The button is down on something other than the stick.
  bool clicking_ = false;
};

}  // namespace desktop
