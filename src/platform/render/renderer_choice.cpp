#include "platform/render/renderer_choice.h"

#include <fmt/core.h>
#include <strings.h>

#include <filesystem>
#include <string_view>

#include "platform/core/error.h"

namespace platform {
namespace {

// OpenGL without a graphics card compiles every shader at run time and carries the compiler: twice
// the memory of the rest of the game, and a slower start. SDL's own drawing then costs less.
bool only_software_opengl() {
  if (reads_as_yes(SDL_getenv("LIBGL_ALWAYS_SOFTWARE"))) return true;
  std::error_code error;
  return !std::filesystem::exists("/dev/dri", error) &&
         !std::filesystem::exists("/dev/nvidiactl", error);
}

}  // namespace

bool reads_as_yes(const char* value) {
  if (!value) return false;
  for (const char* yes : {"1", "y", "yes", "t", "true"}) {
    if (strcasecmp(value, yes) == 0) return true;
  }
  return false;
}

void choose_renderer() {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !only_software_opengl()) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

void keep_framebuffer_plain(std::string_view video_driver) {
  // Else SDL would start OpenGL to show the software renderer's pictures.
  if (video_driver == "x11" || video_driver == "offscreen") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

SDL_Renderer* make_renderer(SDL_Window* window, const Log& log) {
  SDL_ClearError();
  // Past the chosen one, SDL tries each that it has, in its own order.
  SDL_Renderer* made = SDL_CreateRenderer(window, -1, 0);
  if (!made) throw Error(std::string("cannot start a renderer: ") + SDL_GetError());
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string name = renderer_name(made);
  if (chosen && *chosen && strcasecmp(chosen, name.c_str()) != 0) {
    const std::string why = *SDL_GetError() ? SDL_GetError() : "SDL gave no reason";
    log.write(
        fmt::format("cannot start the {} renderer ({}), so drawing with {}", chosen, why, name));
  }
  return made;
}

std::string renderer_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "an unknown";
  return info.name;
}

}  // namespace platform
