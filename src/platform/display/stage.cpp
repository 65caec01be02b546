/*
 * Fits the stage into the window and has a dragged object follow the pointer. A new window size is
 * stored before the resize event goes out, so listeners see it. The drag holds its object weakly,
 * and set_pointer moves it only while it is alive and has a parent.
 */
#include "platform/display/stage.h"

#include <utility>

namespace platform {

void Stage::set_window_size(Vec2 size) {
  if (size == window_size_ || size.x < 1 || size.y < 1) return;
  window_size_ = size;
  invalidate();
  dispatch({.type = event::kResize});
}

Vec2 Stage::size() const { return scale_mode == ScaleMode::kNoScale ? window_size_ : kDesignSize; }

Matrix Stage::to_window(Vec2 window_size) const {
  const Vec2 fit{window_size.x / kDesignSize.x, window_size.y / kDesignSize.y};
  if (scale_mode == ScaleMode::kExactFit) return Matrix::placing({}, fit);

  double scale = 1;
  if (scale_mode == ScaleMode::kNoBorder) scale = std::max(fit.x, fit.y);
  if (scale_mode == ScaleMode::kShowAll) scale = std::min(fit.x, fit.y);
  // In a centred window of 1600 by 720, kShowAll scales by 1.5 and leaves 200 at each side;
  // kNoBorder scales by 2, and its margin of -120 cuts off top and bottom alike.
  const Vec2 margin = (window_size - kDesignSize * scale) / 2;
  return Matrix::placing(
      {align == StageAlign::kTopLeft ? 0 : margin.x, align == StageAlign::kCentre ? margin.y : 0},
      {scale, scale});
}

void Stage::set_pointer(Vec2 point) {
  pointer_ = point;
  const Ptr dragged = drag_.object.lock();
  if (!dragged || !dragged->parent()) return;
  Vec2 place = dragged->parent()->global_to_local(point) + drag_.offset;
  if (const auto& limits = drag_.limits) {
    place = {std::max(limits->x, std::min(place.x, limits->right())),
             std::max(limits->y, std::min(place.y, limits->bottom()))};
  }
  dragged->set_position(place);
}

void Stage::start_drag(DisplayObject& object, std::optional<Rect> limits) {
  if (!object.parent()) return;
  // Offset and limits are in the parent's coordinates: an object at 100, seized at 90, goes to 130
  // when the pointer reaches 120.
  drag_ = {shared(object), object.position() - object.parent()->global_to_local(pointer_), limits};
}

bool Stage::take_redraw() { return std::exchange(needs_redraw_, false); }

void Stage::broadcast(std::string_view type) { announce(type, log_); }

}  // namespace platform
