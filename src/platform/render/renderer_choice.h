#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/render/sdl.h"

namespace platform {

/// As Mesa reads its switches: 1, y, yes, t and true, in any case, are yes; anything else is no.
bool reads_as_yes(const char* value);

/// Before SDL's video starts: SDL's own drawing where OpenGL would run without a graphics card.
void choose_renderer();

/// Once the video driver is known: only a driver that can show a plain framebuffer is kept from
/// presenting through OpenGL. Elsewhere, such as under Wayland, there would be no software
/// renderer.
void keep_framebuffer_plain(std::string_view video_driver);

/// The renderer that the hints choose or, when that one can't be made, any that can, logging why.
/// Throws Error when none can.
SDL_Renderer* make_renderer(SDL_Window* window, const Log& log);

/// SDL's name for it, such as "software" or "opengl".
std::string renderer_name(SDL_Renderer* renderer);

}  // namespace platform
