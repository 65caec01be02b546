#pragma once

#include "game/model/game.h"

namespace game {

/// Whether a body's origin stands well inside the screen, where the player sees it.
bool in_view(const BodyClip& clip);

/// Marks a threat at the screen's edge in this frame, unless it is in view.
void warn_of(Game& game, const Body& threat);

/// Shows this frame's marks at the screen's edge, each pointing to its threat. Once a frame, after
/// the camera has moved; it uses up the frame's list.
void mark_threats(Game& game);

/// Shows, on the side of the dinosaur that `shot` came from, that it hit.
void mark_hit(Game& game, const Body& shot);

}  // namespace game
