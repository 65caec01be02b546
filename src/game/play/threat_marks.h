#pragma once

#include "game/model/game.h"

namespace game {

/// Whether a body's origin stands well inside the screen, where the player sees it.
bool in_view(const BodyClip& clip);

/// Marks a threat at the screen's edge in this frame, unless some of it is in view.
void warn_of(Game& game, const Body& threat);

/// Shows this frame's marks at the screen's edge, each pointing to its threat. Once a frame, after
/// the bodies are drawn where the camera now shows them; it uses up the frame's list.
void mark_threats(Game& game);

/// Shows that a shot struck the dinosaur at `struck`, from the way of `source`, both in metres.
void mark_hit(Game& game, Vec2 struck, Vec2 source);
/// Shows a body's blow on the side of the drawn dinosaur that faces `source`, in metres.
void mark_blow(Game& game, Vec2 source);

}  // namespace game
