#pragma once

#include "game/level/file/level_file.h"

namespace game {

/// Puts the backdrop `poz2` at the bottom of the root. Its layers follow the camera by themselves.
void place_backdrop(Game& game, std::string_view clip_class, const std::vector<Drift>& drifts);

}  // namespace game
