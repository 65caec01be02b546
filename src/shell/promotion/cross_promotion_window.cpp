/*
 * Builds and places a pop-up of up to eight tiles in two rows of four. The constructor makes the
 * parts and setDataProvider() fills the container, but sizes wait until the window is added to the
 * stage, since lay_out() needs the stage's scale mode. Closing only takes the window off the
 * stage, so an owner can add it again and have it laid out afresh.
 */
#include "shell/promotion/cross_promotion_window.h"

#include "platform/core/numbers.h"
#include "shell/display/pictures.h"

namespace shell {
namespace {

namespace event = platform::event;
using platform::Vec2;

constexpr int kSlots = 8;
constexpr int kSlotsInARow = 4;

platform::Picture titled_background(Context& context) {
  platform::Picture picture = picture_of(context.runtime.library, CrossPromotionWindow::background);
  // The strip holds the Chinese title above the English one.
  picture.draw(picture_of(context.runtime.library, CrossPromotionWindow::title),
               {.tx = 145, .ty = context.system.is_chinese() ? 24.0 : -8.0}, {145, 24, 274, 32});
  return picture;
}

}  // namespace

CrossPromotionWindow::CrossPromotionWindow(Context& context)
    : context_(context),
      bg(make_bitmap(titled_background(context))),
      container(std::make_shared<Clip>()),
      button(make_bitmap(picture_of(context.runtime.library, closeButton))) {
  name = "promotion";
  container->name = "container";
  button->name = "button";
  solid = true;
  for (const auto& child : {bg, container, button}) add_child(*child);
  button->hand_cursor = true;
  button->on(event::kClick, "close", [this] { close(); });
  on(event::kAddedToStage, "lay_out", [this] { lay_out(); });
  on(event::kRemovedFromStage, "clear", [this] { set_graphic({}); });
}

void CrossPromotionWindow::setDataProvider(const std::vector<platform::ClipPtr>& tiles) {
  const double draw = context_.runtime.random.next();
  // The three starts are about equally likely: a draw of 0.5 starts at tile 4.
  const int offset = draw > 0.6666 ? 0 : draw > 0.3333 ? 4 : 8;
  const int count = static_cast<int>(tiles.size());
  for (int i = 0; i < std::min(count, kSlots); ++i) {
    const auto [row, column] = std::div(i, kSlotsInARow);
    const auto slot = std::make_shared<Clip>();
    slot->set_position({column * 120.0 + 28, row * 122.0 + 68});
    // The index wraps: with 10 tiles and offset 8, the slots show 8, 9 and then 0 to 5. An empty
    // list never gets here, so count isn't zero.
    slot->add_child(*tiles[(i + offset) % count]);
    container->add_child(*slot);
  }
}

void CrossPromotionWindow::lay_out() {
  const Vec2 size = context_.screen.size_under(stage()->scale_mode);
  const auto veil =
      platform::Polygon::box(platform::Rect::between(size * -0.5, size * 1.5), {0, 0, 0, 0.5});
  set_graphic(std::make_shared<const platform::Polygon>(veil));

  const int margin = platform::to_int(0.22 * size.y);
  // The first scale makes the background's width 20 less than the screen height; if that leaves
  // less than the margin above and below, the height decides. On a height of 500 with 600 by 400
  // art, 0.8 gives a gap of 90, under the margin of 110, so the scale becomes 280 / 400 = 0.7.
  bg->set_scale((size.y - 20) / bg->local_bounds().width);
  if ((size.y - bg->height()) / 2 < margin)
    bg->set_scale((size.y - 2 * margin) / bg->local_bounds().height);
  const double scale = bg->scale_x();
  bg->set_position((size - Vec2{bg->width(), bg->height()}) / 2);
  // With the background's origin and scale, slot positions stay in the pixels of its art.
  container->set_position(bg->position());
  container->set_scale(scale);
  button->set_position(bg->position() + Vec2{bg->width() - 20 * scale, -10 * scale});
  button->set_scale(scale);
}

void CrossPromotionWindow::close() {
  context_.trace(std::string("removed, parent is stage? ") +
                 (parent() == stage() ? "true" : "false"));
  remove_from_parent();
  context_.stage().invalidate();
}

}  // namespace shell
