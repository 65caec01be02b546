#pragma once

#include <memory>
#include <optional>

#include "platform/display/display_object.h"

namespace platform {

inline constexpr Vec2 kDesignSize{800, 480};

enum class ScaleMode { kExactFit, kNoBorder, kShowAll, kNoScale };
enum class StageAlign { kCentre, kTop, kTopLeft };
/// Low is smooth at the window's own resolution; the others supersample.
enum class Quality { kLow, kMedium, kHigh };

/// The top of the display list, and how it is fitted into the window.
class Stage : public DisplayObject {
 public:
  explicit Stage(Log& log) : log_(log) {}

  ScaleMode scale_mode = ScaleMode::kExactFit;
  StageAlign align = StageAlign::kCentre;
  Quality quality = Quality::kLow;
  /// 0 stops frames, timelines and tweens; input, timers and sound go on.
  double frame_rate = 24;
  /// How many things, such as alerts, cover the app now. They stop the frames as well.
  int covers = 0;
  bool frames_run() const { return frame_rate > 0 && covers == 0; }
  /// Whether fingers send touch events as well as mouse events.
  bool touch_points = false;
  /// Gets key events first, while it is on the stage.
  std::weak_ptr<DisplayObject> focus;

  /// In pixels.
  Vec2 window_size() const { return window_size_; }
  void set_window_size(Vec2 size);
  /// The window's size under kNoScale, else the design size.
  Vec2 size() const;
  /// From stage coordinates to the pixels of a window of this size.
  Matrix to_window(Vec2 window_size) const;

  /// Where the mouse or the first finger was last.
  Vec2 pointer() const { return pointer_; }
  /// Moves the pointer, and with it whatever is being dragged.
  void set_pointer(Vec2 point);
  /// Has an object follow the pointer at its present offset, its origin held within `limits`.
  void start_drag(DisplayObject& object, std::optional<Rect> limits = {});
  void stop_drag() { drag_ = {}; }

  /// Asks for a redraw without waiting for a frame.
  void invalidate() { needs_redraw_ = true; }
  /// Whether a redraw is due; asking settles it.
  bool take_redraw();

  /// Sends an event to everything on the stage that listens for it, the stage first.
  void broadcast(std::string_view type);
  Log& log() const { return log_; }

 protected:
  Stage* as_stage() override { return this; }

 private:
  struct Drag {
    std::weak_ptr<DisplayObject> object;
    Vec2 offset;
    std::optional<Rect> limits;
  };

  Log& log_;
  Vec2 window_size_ = kDesignSize;
  Vec2 pointer_;
  Drag drag_;
  bool needs_redraw_ = true;
};

}  // namespace platform
