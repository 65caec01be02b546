#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// What a picture file would cost to decode, read from its structure alone.
struct PictureCost {
  int width = 0;
  int height = 0;
  /// Times a decoder paints the whole picture: the scans of a progressive JPEG, the frames of a
  /// GIF, else 1.
  int passes = 1;
};

/// The kinds of picture file that a use takes.
struct PictureFormats {
  bool png = true;
  bool jpeg = true;
  bool gif = true;
};

inline constexpr PictureFormats kPngOnly{.jpeg = false, .gif = false};

/// What may be decoded of a picture from outside.
struct PictureLimits {
  int longest_side = 4096;
  std::int64_t most_pixels = 4 << 20;
  /// Pixels times passes.
  std::int64_t most_work = 64 << 20;
  int most_passes = 100;
  PictureFormats formats;
};

/// Reads the size or frames of a PNG or GIF file without decoding it; what it cannot find stays 0,
/// so that a damaged file is left to the decoder to refuse. A JPEG is measured by libjpeg itself
/// (`check_jpeg`), as only it knows where its scans begin.
PictureCost cost_of_picture(std::string_view bytes);

/// Throws Error, saying what is too large, unless the cost is within the limits.
void check_cost(const PictureCost& cost, const PictureLimits& limits);

}  // namespace platform
