#pragma once

#include <string_view>

#include "game/model/game.h"

/// The steps that every maker of a body shares.
namespace game {

/// Markers and object clips are drawn at this scale.
inline constexpr double kEditorPixelsPerMetre = 3.2;

/// The `initwidth` and `initheight` of every object of the catalogue.
inline constexpr double kObjectDrawSize = 30.75;

/// Shapes of this group pass through each other.
inline constexpr int kPassingGroup = -1;

/// A clip of a class, or an empty one without a class name. It stops on `frame`, if that is given.
BodyClipPtr make_record(Game& game, std::string_view class_name, Tag meno, int frame = 0);

/// Sets `initwidth` and `initheight`.
void set_draw_size(BodyClip& clip, Vec2 size);

/// A body, still without shapes, that owns the record.
BodyPtr make_body(Game& game, BodyClipPtr clip, const platform::BodyDef& def);

/// Moves a clip to the display index one below or above a child of the root; "below" leaves one
/// clip between the two. Without that child it goes on top.
void stack_below(Game& game, Clip& clip, const Clip* anchor);
void stack_above(Game& game, Clip& clip, const Clip* anchor);

}  // namespace game
