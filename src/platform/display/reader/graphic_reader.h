#pragma once

#include "platform/display/reader/fields.h"

namespace platform::reader {

inline constexpr std::string_view kTextFields[] = {
    "text",  "size",  "colour",     "outline",  "outline_colour",
    "align", "width", "background", "one_line", "capitals"};
inline constexpr std::string_view kPolygonFields[] = {"box",  "polygon", "line",
                                                      "fill", "stroke",  "stroke_width"};

/// The text or polygon that a placement shows; nothing if it shows neither.
Graphic read_graphic(const Json& placement);

}  // namespace platform::reader
