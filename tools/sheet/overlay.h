#pragma once

#include <string>

#include "platform/display/display_object.h"

namespace sheet {

void add_polygon(platform::DisplayObject& parent, platform::Polygon polygon);
void add_outline(platform::DisplayObject& parent, std::vector<platform::Vec2> points,
                 platform::Colour colour);
void add_caption(platform::DisplayObject& parent, std::string text, platform::Vec2 at);

/// Draws the body shapes that a clip's vertex markers span, its origin and its named points.
void add_markers(platform::DisplayObject& stage, const platform::DisplayObject& clip);

}  // namespace sheet
