#pragma once

#include <memory>
#include <vector>

#include "shell/context.h"
#include "shell/utils/key_map.h"

namespace shell {

class BitmapTextureAltas;
class VirtualCrossController;

/// What all joypads share.
struct Joypads {
  Context& context;
  KeyMap keys{"ARROW"};
  /// The one made last.
  std::shared_ptr<VirtualCrossController> instance;
  bool defaultEnabled = true;

  /// A new joypad with the arrow keys. It is built when it is put on the stage.
  VirtualCrossController& create();
  void setupStyle(std::string_view style = "ARROW") { keys = KeyMap(style); }
  void enable();
  void disable();
};

/// An on-screen joypad that turns touches into key events, for games written for a keyboard.
class VirtualCrossController : public platform::Clip {
 public:
  explicit VirtualCrossController(Joypads& joypads);

  bool built() const { return cross_layer_ != nullptr; }

 private:
  void build();
  void build_cross(BitmapTextureAltas& atlas);
  void build_buttons(BitmapTextureAltas& atlas);
  void touch_cross(const platform::Event& touch);
  void move_dot(platform::Vec2 on_stage);
  void poll();
  void leave_cross();
  void touch_buttons(const platform::Event& touch);
  void show_touched(bool touched);
  void press(Control control);
  void release(Control control);

  Joypads& joypads_;
  platform::Stage& stage_;
  platform::ClipPtr cross_layer_, cross_, circle_, dot_;
  std::vector<std::pair<Control, platform::ClipPtr>> buttons_;
  /// How far the dot travels from `center`, in the cross layer's coordinates.
  double R = 0;
  platform::Vec2 center, dotPosition;
  std::optional<int> finger_;
  std::weak_ptr<platform::DisplayObject> trustFocus;
};

}  // namespace shell
