#pragma once

#include "platform/runtime.h"

namespace game {

/// Gives the figure, its parts and the person in the jaw their frame scripts. Once, before any of
/// them is made.
void add_figure_scripts(platform::Runtime& runtime);

}  // namespace game
