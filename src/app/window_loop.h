#pragma once

#include "app/app.h"
#include "platform/render/window.h"

namespace app {

/// Runs the app in the window along real time, sleeping whenever nothing is due. Gives the exit
/// code.
int run_in_window(App& app, platform::Window& window);

}  // namespace app
