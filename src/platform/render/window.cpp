#include "platform/render/window.h"

#include <malloc.h>

#include <algorithm>
#include <string_view>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/display/stage.h"
#include "platform/render/bare_x11.h"
#include "platform/render/event_reader.h"
#include "platform/render/renderer.h"
#include "platform/render/renderer_choice.h"

namespace platform {
namespace {

template <typename T>
T* checked(T* made, std::string_view what) {
  if (!made) throw Error("cannot " + std::string(what) + ": " + SDL_GetError());
  return made;
}

/// SDL's video subsystem, while it lives.
class Video {
 public:
  explicit Video(Window::Mode mode) {
    const bool headless = mode == Window::Mode::kHeadless;
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Only the real window has a loop that turns Ctrl-C into a clean close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Mesa's software OpenGL takes a thread a core. Two cost less, and a frame waits for fewer.
    if (!headless) SDL_setenv("LP_NUM_THREADS", "2", 0);
    choose_renderer();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") &&
        !SDL_getenv("WAYLAND_DISPLAY")) {
      throw Error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw Error(std::string("no display: ") + SDL_GetError());
    }
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw Error("no display: neither X11 nor Wayland answers");
    }
    keep_framebuffer_plain(driver);
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class HeadlessPainter : public Painter {
 public:
  void prepare(const ArtPlan&) override {}
  void forget_plan() override {}
  Picture capture(const Stage& stage, int width, int height) override {
    if (!window_) window_.emplace("", kDesignSize, Window::Mode::kHeadless);
    return window_->painter().capture(stage, width, height);
  }

 private:
  std::optional<Window> window_;
};

// Needs the video started.
std::optional<Vec2> display_size() {
  SDL_DisplayMode display{};
  if (SDL_GetDesktopDisplayMode(0, &display) != 0) return std::nullopt;
  return Vec2{static_cast<double>(display.w), static_cast<double>(display.h)};
}

Vec2 opening_size(const Placement& placement) {
  const auto display = display_size();
  if (!display) return placement.size.value_or(kDesignSize);
  return placement.size ? fitted_window_size(*placement.size, *display)
                        : first_window_size(*display);
}

SDL_Window* open_window(const std::string& title, Vec2 size, bool fullscreen) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  to_int(size.x), to_int(size.y), flags),
                 "open a window");
}

// The window's own pixels are held in memory as well: past a 3840 x 2160 screen's worth they would
// cost more than all the rest.
constexpr double kLargestWindowPixels = 3840.0 * 2160;

/// Smaller, in the same shape.
std::optional<Vec2> within_largest(Vec2 size) {
  const double over = size.x * size.y / kLargestWindowPixels;
  if (over <= 1) return std::nullopt;
  return Vec2{std::floor(size.x / std::sqrt(over)), std::floor(size.y / std::sqrt(over))};
}

Vec2 size_of(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

// A texture's pixels and the renderer's scratch are large and short-lived. Left to itself, the
// allocator raises the size that it maps apart to the largest block freed, up to 32 MB, and keeps
// later ones in a heap that stays resident after they are freed.
void give_back_large_blocks() {
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 1 << 20);
}

}  // namespace

Vec2 first_window_size(Vec2 display) {
  constexpr double kShare = 0.8;
  // A display that holds the stage at its own size gets at least that: four fifths of a small
  // one would shrink the game below the size it is drawn for.
  const bool holds_stage = display.x >= kDesignSize.x && display.y >= kDesignSize.y;
  const Vec2 least = holds_stage ? kDesignSize : kSmallestWindow;
  // Whole steps of 5 x 3 pixels keep the shape exact.
  const double steps =
      std::max(least.x / 5, std::floor(std::min(display.x * kShare / 5, display.y * kShare / 3)));
  return {5 * steps, 3 * steps};
}

Vec2 fitted_window_size(Vec2 size, Vec2 display) {
  return {std::clamp(size.x, kSmallestWindow.x, std::max(display.x, kSmallestWindow.x)),
          std::clamp(size.y, kSmallestWindow.y, std::max(display.y, kSmallestWindow.y))};
}

struct Window::Parts {
  Parts(const std::string& title, const Placement& placement, Mode mode, const Log& log)
      : video(mode),
        windowed_size(opening_size(placement)),
        window(open_window(title, windowed_size, placement.fullscreen)),
        sdl_renderer(make_renderer(window.get(), log)),
        renderer(sdl_renderer.get()),
        hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

  /// Without a window manager, full screen is a plain window over the whole display.
  void cover_display(bool on) {
    SDL_Window* shown = window.get();
    SDL_Rect display{};
    if (on && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(shown)), &display) != 0)
      return;
    covering = on;
    SDL_SetWindowBordered(shown, on ? SDL_FALSE : SDL_TRUE);
    if (!on)
      display = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, to_int(windowed_size.x),
                 to_int(windowed_size.y)};
    SDL_SetWindowSize(shown, display.w, display.h);
    SDL_SetWindowPosition(shown, display.x, display.y);
  }

  Video video;
  /// Kept while full screen, to come back to.
  Vec2 windowed_size;
  bool covering = false;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_renderer;
  Renderer renderer;
  Owned<SDL_Cursor, SDL_FreeCursor> hand;
  EventReader events;
};

Window::Window(const std::string& title, Vec2 size, Mode mode)
    : Window(title, Placement{.size = size}, mode, Log()) {}

Window::Window(const std::string& title, Placement placement, Mode mode, Log log)
    : parts_(std::make_unique<Parts>(title, placement, mode, log)) {
  give_back_large_blocks();
  SDL_Window* window = parts_->window.get();
  SDL_SetWindowMinimumSize(window, to_int(kSmallestWindow.x), to_int(kSmallestWindow.y));
  SDL_StopTextInput();
  if (placement.fullscreen && lacks_window_manager(window)) {
    SDL_SetWindowFullscreen(window, 0);
    parts_->cover_display(true);
  }
}

Window::~Window() = default;

Painter& Window::painter() { return parts_->renderer; }

void Window::present(const Stage& stage) { parts_->renderer.present(stage); }

int Window::shapes_rasterised() const { return parts_->renderer.shapes_rasterised(); }

Vec2 Window::size() const { return size_of(parts_->window.get()); }

void Window::set_fullscreen(bool on) {
  if (on == fullscreen()) return;
  if (on) parts_->windowed_size = size();
  if (parts_->covering || lacks_window_manager(parts_->window.get())) {
    parts_->cover_display(on);
  } else {
    SDL_SetWindowFullscreen(parts_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
}

bool Window::fullscreen() const {
  return parts_->covering ||
         (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Vec2 Window::windowed_size() const { return fullscreen() ? parts_->windowed_size : size(); }

std::string Window::renderer_name() const {
  return platform::renderer_name(parts_->sdl_renderer.get());
}

std::vector<WindowEvent> Window::wait(std::optional<double> timeout_ms) {
  std::vector<WindowEvent> events;
  SDL_Event event;
  const int timeout = timeout_ms ? std::max(0, to_int(std::ceil(*timeout_ms))) : -1;
  for (int more = SDL_WaitEventTimeout(&event, timeout); more; more = SDL_PollEvent(&event)) {
    if (const auto read = parts_->events.read(event, size())) events.push_back(*read);
  }
  // A full screen is as large as the display; only what the player sizes is kept in bounds.
  if (const auto smaller = within_largest(size()); smaller && !fullscreen())
    SDL_SetWindowSize(parts_->window.get(), to_int(smaller->x), to_int(smaller->y));
  return events;
}

void Window::set_hand_cursor(bool hand) {
  SDL_Cursor* wanted = hand ? parts_->hand.get() : SDL_GetDefaultCursor();
  if (wanted && wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void Window::set_keep_awake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::show_failure(const std::string& message) {
  SDL_Window* window = parts_->window.get();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window), message.c_str(),
                           window);
}

std::unique_ptr<Painter> make_headless_painter() { return std::make_unique<HeadlessPainter>(); }

}  // namespace platform
