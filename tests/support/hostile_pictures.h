#pragma once

#include <string>

/// Small picture files that would cost a decoder far more than their size.
namespace test_support {

/// A well-formed PNG whose header claims this size, though its data is that of one pixel.
std::string png_claiming(int width, int height);
/// A real progressive JPEG of 64 × 64 pixels in 1324 scans.
std::string jpeg_of_many_scans();
/// A GIF of this size with this many frames of one pixel each.
std::string gif_of_frames(int width, int height, int frames);

}  // namespace test_support
