#pragma once

#include <string>

#include "platform/art/art.h"
#include "platform/core/colour.h"

namespace platform {

enum class TextAlign { kLeft, kCentre, kRight };

struct TextStyle {
  std::string font = "League Spartan Bold";
  /// The height of the em, in pixels.
  double size = 24;
  Colour colour = kWhite;
  /// How far the outline reaches beyond the letters; 0 for none.
  double outline = 2;
  Colour outline_colour = kInk;
  Colour background = kClear;
  /// About the origin, or within `width` to the right of it.
  TextAlign align = TextAlign::kLeft;
  /// Lines wrap at this width; 0 for no wrapping.
  double width = 0;
  /// Line breaks show as spaces, for a label that has room for one line only.
  bool one_line = false;
  /// Shown in capitals, whatever the case of the string.
  bool capitals = false;

  bool operator==(const TextStyle&) const = default;
};

/// Lettering, its top edge on the origin. Any bytes are safe: invalid UTF-8 is replaced.
struct Text {
  std::string string;
  TextStyle style;

  /// Empty for an empty string.
  Rect bounds() const;
  /// At `scale` pixels to the unit across and down.
  Raster rasterise(Vec2 scale) const;
  Raster rasterise(double scale) const { return rasterise(Vec2{scale, scale}); }

  bool operator==(const Text&) const = default;
};

}  // namespace platform
