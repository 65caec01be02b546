#pragma once

#include "platform/display/library.h"

namespace game {

/// Fills a clip with the tiles of a block `size` metres large, centred on its origin.
void lay_tiles(platform::Library& library, platform::Clip& block, platform::Vec2 size, int type);

}  // namespace game
