#include "platform/render/window.h"

#include <filesystem>
#include <string_view>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/display/stage.h"
#include "platform/render/event_reader.h"
#include "platform/render/renderer.h"

namespace platform {
namespace {

template <typename T>
T* checked(T* made, std::string_view what) {
  if (!made) throw Error("cannot " + std::string(what) + ": " + SDL_GetError());
  return made;
}

bool set_to_yes(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value && std::string_view(value) != "0" && std::string_view(value) != "false";
}

// OpenGL without a graphics card compiles every shader at run time and carries the compiler: twice
// the memory of the rest of the game, and a slower start. SDL's own drawing then costs less.
bool only_software_opengl() {
  if (set_to_yes("LIBGL_ALWAYS_SOFTWARE")) return true;
  std::error_code error;
  return !std::filesystem::exists("/dev/dri", error) &&
         !std::filesystem::exists("/dev/nvidiactl", error);
}

void choose_renderer() {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !only_software_opengl()) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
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
    // Else SDL would start OpenGL to show the software renderer's pictures.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class HeadlessPainter : public Painter {
 public:
  void prepare(const ArtPlan&) override {}
  Picture capture(const Stage& stage, int width, int height) override {
    if (!window_) window_.emplace("", kDesignSize, Window::Mode::kHeadless);
    return window_->painter().capture(stage, width, height);
  }

 private:
  std::optional<Window> window_;
};

}  // namespace

struct Window::Parts {
  Parts(const std::string& title, Vec2 size, Mode mode)
      : video(mode),
        window(
            checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     to_int(size.x), to_int(size.y), SDL_WINDOW_RESIZABLE),
                    "open a window")),
        sdl_renderer(checked(SDL_CreateRenderer(window.get(), -1, 0), "start a renderer")),
        renderer(sdl_renderer.get()),
        hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_renderer;
  Renderer renderer;
  Owned<SDL_Cursor, SDL_FreeCursor> hand;
  EventReader events;
};

Window::Window(const std::string& title, Vec2 size, Mode mode)
    : parts_(std::make_unique<Parts>(title, size, mode)) {
  SDL_SetWindowMinimumSize(parts_->window.get(), 200, 120);
  SDL_StopTextInput();
}

Window::~Window() = default;

Painter& Window::painter() { return parts_->renderer; }

void Window::present(const Stage& stage) { parts_->renderer.present(stage); }

int Window::shapes_rasterised() const { return parts_->renderer.shapes_rasterised(); }

Vec2 Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

std::vector<WindowEvent> Window::wait(std::optional<double> timeout_ms) {
  std::vector<WindowEvent> events;
  SDL_Event event;
  const int timeout = timeout_ms ? std::max(0, to_int(std::ceil(*timeout_ms))) : -1;
  for (int more = SDL_WaitEventTimeout(&event, timeout); more; more = SDL_PollEvent(&event)) {
    if (const auto read = parts_->events.read(event, size())) events.push_back(*read);
  }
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
