#pragma once

#include "platform/render/sdl.h"

namespace platform {

/// On an X server without a window manager, none grants full screen: SDL would draw at the
/// display's size into the window's old one, cropped, with clicks mapped for the larger.
bool lacks_window_manager(SDL_Window* window);

}  // namespace platform
