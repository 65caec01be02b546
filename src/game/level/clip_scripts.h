#pragma once

#include "platform/runtime.h"

namespace game {

/// Gives the object and effect clips their frame scripts. Once, before any of them is made.
void add_level_clip_scripts(platform::Runtime& runtime);

}  // namespace game
