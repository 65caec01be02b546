#pragma once

#include "game/level/file/level_file.h"
#include "game/level/file/outlines.h"

/// Turns the art of a level file into definitions of clip classes.
namespace game {

/// From the list `side` of placements in metres.
Json terrain_class(const Json& level, std::string_view side, const Outlines& outlines);

/// From the placements on the screen; those that drift are added to `drifts`.
Json backdrop_class(const Json& level, std::vector<Drift>& drifts);

}  // namespace game
