#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/picture_header.h"
#include "platform/core/colour.h"
#include "platform/core/geometry.h"
#include "platform/core/matrix.h"

namespace platform {

/// Pixels in memory: rows top first, each pixel 0xAARRGGBB with premultiplied alpha.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  static Picture filled(int width, int height, Colour colour = kClear);
  /// Decodes a PNG, JPEG or GIF file; throws Error on anything else, on a format that `limits` does
  /// not take, or on one that would cost more. `go_on` is asked between pieces of the work, and
  /// false abandons it.
  static Picture decode(std::string_view bytes, const PictureLimits& limits = {},
                        const std::function<bool()>& go_on = {});
  /// The bytes of a PNG file.
  std::string encode_png() const;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  /// Paints `source` over this picture, placed by `placing`; only inside `limit` unless it is
  /// empty.
  void draw(const Picture& source, const Matrix& placing, const Rect& limit = {});
};

/// Throws Error as `Picture::decode` would, short of painting the picture: a JPEG's scans are still
/// read, as only that shows what they cost.
void check_picture(std::string_view bytes, const PictureLimits& limits = {},
                   const std::function<bool()>& go_on = {});

}  // namespace platform
