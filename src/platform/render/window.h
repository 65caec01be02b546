#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/log.h"
#include "platform/display/painter.h"

namespace platform {

/// The keys that the app gives a meaning; the arrows and WASD are the same four.
enum class Key { kBack, kLeft, kRight, kUp, kDown };

struct WindowEvent {
  enum class Kind {
    kFingerDown,
    kFingerMove,
    kFingerUp,
    kHover,
    kKeyDown,
    kKeyUp,
    kFocusIn,
    kFocusOut,
    kRedraw,
    kClose,
    /// The player asks for full screen, or out of it.
    kSwitchFullscreen
  };

  static constexpr int kMouse = 0;

  Kind kind;
  /// Real fingers count from 1.
  int finger = kMouse;
  /// In window pixels, and never outside the window.
  Vec2 point;
  Key key = Key::kBack;
};

/// The least that still shows the menus.
inline constexpr Vec2 kSmallestWindow{200, 120};

/// How the window opens.
struct Placement {
  /// In pixels. With none, `first_window_size` of the display.
  std::optional<Vec2> size;
  bool fullscreen = false;
};

/// The largest window of the stage's shape that fits about 80 % of a display of this size.
Vec2 first_window_size(Vec2 display);

/// A size kept from an earlier start, cut to the display that there is now.
Vec2 fitted_window_size(Vec2 size, Vec2 display);

/// The desktop window with its renderer.
class Window {
 public:
  enum class Mode { kShown, kHeadless };

  /// Throws Error when there is no display; a headless one needs none.
  Window(const std::string& title, Vec2 size, Mode mode);
  /// Says in the log when it can't draw as chosen.
  Window(const std::string& title, Placement placement, Mode mode, Log log);
  ~Window();

  Painter& painter();
  void present(const Stage& stage);
  /// How often drawing has rasterised art, or waited for a helper to, so far.
  int shapes_rasterised() const;
  /// In pixels.
  Vec2 size() const;
  /// Full screen at the desktop's own resolution, so the display keeps its video mode.
  void set_fullscreen(bool on);
  bool fullscreen() const;
  /// The size in pixels that it has out of full screen.
  Vec2 windowed_size() const;
  /// SDL's name of the renderer that it draws with, such as "software".
  std::string renderer_name() const;

  /// Sleeps until something happens or the time is up (without one, for good).
  std::vector<WindowEvent> wait(std::optional<double> timeout_ms);
  void set_hand_cursor(bool hand);
  void set_keep_awake(bool awake);
  /// Says why the program must end, where standard error may go unseen; waits for the player.
  void show_failure(const std::string& message);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

/// A painter for runs without a window. It starts the renderer only at the first capture.
std::unique_ptr<Painter> make_headless_painter();

}  // namespace platform
