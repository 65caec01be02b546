/*
 * Turns touches on a drawn cross and up to four buttons into key events, which press and release
 * send for the keys in joypads_.keys. The pictures are built once, when the joypad first reaches
 * the stage. A touch on the cross starts listeners on the stage and a poll in each frame that
 * reads the arrows from the dot's place; a touch on a button presses its key directly.
 */
#include "shell/utils/virtual_cross_controller.h"

#include "shell/display/pictures.h"
#include "shell/utils/bitmap_texture_altas.h"

namespace shell {
namespace {

namespace event = platform::event;
using platform::Vec2;

constexpr std::string_view gamecontrol_png = "shell/joypad#atlas";
constexpr char gamecontrol_xml[] = R"(<TextureAtlas>
  <SubTexture name="cross" x="0" y="0" width="128" height="128"/>
  <SubTexture name="circle" x="128" y="0" width="160" height="160"/>
  <SubTexture name="dot" x="288" y="0" width="64" height="64"/>
</TextureAtlas>)";

// The order decides places and hits: a button takes the margins of its rank among those that have
// a key, so with keys for B and R1 alone, B gets {105, 175}.
constexpr std::pair<Control, std::string_view> kButtons[] = {
    {Control::A, "A"}, {Control::B, "B"}, {Control::L1, "L1"}, {Control::R1, "R1"}};

struct ButtonLayout {
  double scale;
  /// From each button's top-left corner (of four, its bottom-right one) to the stage's far corner.
  Vec2 margins[4];
};

// By the number of buttons.
constexpr ButtonLayout kLayouts[] = {{1.2, {{150, 150}}},
                                     {1.1, {{105, 175}, {200, 130}}},
                                     {1.0, {{220, 100}, {150, 130}, {80, 160}}},
                                     {0.95, {{90, 140}, {150, 80}, {90, 30}, {30, 80}}}};

Vec2 size_of(const platform::DisplayObject& object) { return {object.width(), object.height()}; }

}  // namespace

// Resets the keys to the arrow style, so another style must be set after this call and before the
// joypad is put on the stage, where build_buttons reads the keys once.
VirtualCrossController& Joypads::create() {
  instance = std::make_shared<VirtualCrossController>(*this);
  setupStyle();
  return *instance;
}

// Without a joypad this only sets the default that build reads; one that is not yet built is left
// alone.
void Joypads::enable() {
  if (!instance) defaultEnabled = true;
  if (!instance || !instance->built()) return;
  instance->set_visible(true);
  instance->takes_pointer = true;
  context.stage().add_child(*instance);
}

// A joypad off the stage is hidden rather than removed; build then finds it not visible and calls
// this again to take it off.
void Joypads::disable() {
  if (!instance) {
    defaultEnabled = false;
  } else if (instance->on_stage()) {
    instance->remove_from_parent();
  } else {
    instance->set_visible(false);
    instance->takes_pointer = false;
  }
}

VirtualCrossController::VirtualCrossController(Joypads& joypads)
    : joypads_(joypads), stage_(joypads.context.stage()) {
  on(event::kAddedToStage, "build", [this] { build(); });
}

void VirtualCrossController::build() {
  off(event::kAddedToStage, "build");
  BitmapTextureAltas atlas(picture_of(joypads_.context.runtime.library, gamecontrol_png),
                           gamecontrol_xml);
  stage_.touch_points = true;
  joypads_.context.trace("joypad: touch points on");
  build_cross(atlas);
  build_buttons(atlas);
  if (!visible() || !joypads_.defaultEnabled) joypads_.disable();
}

void VirtualCrossController::build_cross(BitmapTextureAltas& atlas) {
  cross_ = atlas.getBitmap("cross");
  circle_ = atlas.getBitmap("circle");
  dot_ = atlas.getBitmap("dot");
  cross_->set_position((size_of(*circle_) - size_of(*cross_)) / 2);
  center = Vec2{1, 1} * (circle_->width() / 2);
  // With a circle 160 wide and a dot 64 wide, center is (80, 80) and R is 80 - 32 = 48, which
  // keeps the dot inside the circle.
  R = center.x - dot_->width() / 2;

  cross_layer_ = std::make_shared<Clip>();
  cross_layer_->name = "cross";
  add_child(*cross_layer_);
  show_touched(false);
  const Vec2 size = stage_.size();
  const Vec2 screen = stage_.window_size();
  const double height = size.y / 4;
  cross_layer_->set_height(height);
  // Undoes the stretch of the stage to the window. A stage of 800x480 in a window of 1920x1080
  // gives height 120 and width 112.5, and both come to 270 pixels on the screen.
  cross_layer_->set_width(height * (size.x / size.y) / (screen.x / screen.y));
  cross_layer_->set_position({10, size.y - 2 * height - 10});
  cross_layer_->on(event::kTouchBegin, "touch",
                   [this](platform::Event& touch) { touch_cross(touch); });
}

void VirtualCrossController::build_buttons(BitmapTextureAltas& atlas) {
  const auto layer = std::make_shared<Clip>();
  for (const auto& [control, name] : kButtons) {
    if (!joypads_.keys[control]) continue;
    Clip& button = *buttons_.emplace_back(control, atlas.getBitmap("dot")).second;
    button.name = name;
    layer->add_child(button);
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonLayout& layout = kLayouts[buttons_.size() - 1];
    Clip& button = *buttons_[i].second;
    button.set_scale_x(layout.scale * cross_layer_->scale_x());
    button.set_scale_y(layout.scale * cross_layer_->scale_y());
    const Vec2 own_size = buttons_.size() == std::size(kButtons) ? size_of(button) : Vec2{};
    button.set_position(stage_.size() - layout.margins[i] - own_size);
  }
  layer->name = "buttons";
  layer->on(event::kTouchBegin, "touch", [this](platform::Event& touch) { touch_buttons(touch); });
  add_child(*layer);
}

void VirtualCrossController::touch_cross(const platform::Event& touch) {
  if (finger_) return;
  finger_ = touch.finger;
  const auto self = shared(*this);
  // The listeners sit on the stage because the finger may slide off the cross, and they hold a
  // shared pointer so that the joypad lives as long as they do.
  stage_.on(event::kTouchMove, "joypad_cross", [self](platform::Event& move) {
    if (self->finger_ == move.finger) self->move_dot(move.point);
  });
  stage_.on(event::kTouchEnd, "joypad_cross", [self] { self->leave_cross(); });
  show_touched(true);
  move_dot(touch.point);
  on(event::kEnterFrame, "poll", [this] { poll(); });
}

void VirtualCrossController::move_dot(Vec2 on_stage) {
  const Vec2 reach = cross_layer_->global_to_local(on_stage) - center;
  // A finger past R is pulled back along its own direction: with R 48, a reach of (60, 80), 100
  // long, becomes (28.8, 38.4).
  dotPosition = center + (reach.length() > R ? reach * (R / reach.length()) : reach);
  dot_->set_position(dotPosition - size_of(*dot_) / 2);
}

void VirtualCrossController::poll() {
  const auto hold = [this](Control control, bool held) {
    held ? press(control) : release(control);
  };
  // Past half of R on an axis counts as held, so (28.8, 38.4) with R 48 holds both right and down.
  // press is called again in each frame while the arrow is held.
  const Vec2 reach = dotPosition - center;
  hold(Control::right, reach.x > R / 2);
  hold(Control::left, reach.x < -R / 2);
  hold(Control::down, reach.y > R / 2);
  hold(Control::up, reach.y < -R / 2);
}

void VirtualCrossController::leave_cross() {
  finger_.reset();
  stage_.off(event::kTouchMove, "joypad_cross");
  stage_.off(event::kTouchEnd, "joypad_cross");
  off(event::kEnterFrame, "poll");
  show_touched(false);
  for (const Control control : {Control::up, Control::down, Control::left, Control::right})
    release(control);
}

void VirtualCrossController::touch_buttons(const platform::Event& touch) {
  stage_.on(event::kTouchEnd, "joypad_buttons", [self = shared(*this)] {
    self->stage_.off(event::kTouchEnd, "joypad_buttons");
    for (const auto& [control, name] : kButtons) self->release(control);
  });
  // The first match returns, so one touch presses at most one button even where boxes overlap.
  for (const auto& [control, button] : buttons_) {
    if (button->hit_box(touch.point)) return press(control);
  }
}

void VirtualCrossController::show_touched(bool touched) {
  for (const auto& image : {cross_, circle_, dot_}) {
    image->remove_from_parent();
    // Untouched shows the cross alone; touched shows the circle, then the dot above it.
    if (touched != (image == cross_)) cross_layer_->add_child(*image);
  }
}

void VirtualCrossController::press(Control control) {
  auto& entry = joypads_.keys[control];
  if (!entry) return;
  entry->pressed = true;
  const platform::Event key{
      .type = event::kKeyDown, .key_code = entry->key, .char_code = entry->character};
  if (const auto focus = trustFocus.lock()) focus->dispatch(key);
  stage_.dispatch(key);
}

void VirtualCrossController::release(Control control) {
  auto& entry = joypads_.keys[control];
  // poll calls this in each frame for arrows that are not held; without the check each call would
  // send a key-up.
  if (!entry || !entry->pressed) return;
  entry->pressed = false;
  const platform::Event key{
      .type = event::kKeyUp, .key_code = entry->key, .char_code = entry->character};
  if (const auto focus = stage_.focus.lock()) {
    trustFocus = focus;
    focus->dispatch(key);
  }
  stage_.dispatch(key);
}

}  // namespace shell
