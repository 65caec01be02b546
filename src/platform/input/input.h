#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/display/stage.h"

namespace platform {

class Playhead;

/// Turns fingers, keys and focus changes into events on the stage. Points are stage coordinates.
///
/// The first finger down is also the mouse; a tap by any other finger still clicks.
class Input {
 public:
  Input(Stage& stage, Playhead& playhead) : stage_(stage), playhead_(playhead) {}

  /// A move or lift of a finger that is not down, and a second press of one that is, are ignored.
  void finger_down(int finger, Vec2 point);
  void finger_move(int finger, Vec2 point);
  void finger_up(int finger, Vec2 point);
  /// Lifts a finger without a click.
  void finger_cancel(int finger, Vec2 point);
  /// The mouse moving with no button held.
  void hover(Vec2 point);

  /// False if a listener kept the key from the system.
  bool key_down(int key_code);
  void key_up(int key_code);
  /// The window has gained or lost the focus. The app is active while the window has it and nothing
  /// covers the stage.
  void set_active(bool active);
  /// The stage's first cover has come, or its last has gone.
  void cover_changed();

  /// Whether the mouse is over something that asks for a hand cursor.
  bool wants_hand_cursor() const;

  /// A touch screen is in use, rather than keys and mouse: the game then shows its thumb sticks,
  /// and how-to pages about them. Whoever feeds the fingers sets it.
  bool touch_screen = false;

 private:
  DisplayObject::Ptr target_at(Vec2 point) const;
  void send(DisplayObject& target, std::string_view type, int finger, Vec2 point);
  void send_touch(DisplayObject& target, std::string_view type, int finger, Vec2 point);
  bool send_key(std::string_view type, int key_code);
  void move_mouse(Vec2 point);
  void announce_activation(bool active);

  Stage& stage_;
  Playhead& playhead_;
  /// What each finger that is down came down on.
  std::map<int, std::weak_ptr<DisplayObject>> pressed_;
  std::optional<int> mouse_finger_;
  std::weak_ptr<DisplayObject> hovered_;
  bool window_focused_ = true;
};

}  // namespace platform
