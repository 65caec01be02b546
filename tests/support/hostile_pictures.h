#pragma once

#include <string>
#include <string_view>

/// Small picture files that would cost a decoder far more than their size.
namespace test_support {

/// A well-formed PNG whose header claims this size, though its data is that of one pixel.
std::string png_claiming(int width, int height);
/// A real progressive JPEG of 64 × 64 pixels in 1324 scans.
std::string jpeg_of_many_scans();
/// A progressive JPEG of `side` × `side` pixels in this many scans, all but the first repeating one
/// scan of one coefficient. With `hidden`, each run of them follows an empty comment and `FF 00`
/// and a length that spans the run, which a reader that takes `FF 00` for a marker skips.
std::string jpeg_of_scans(int side, int scans, bool hidden = false);
/// A "data:" URL of these bytes in base64.
std::string data_url(std::string_view mime, std::string_view bytes);
/// A GIF of this size with this many frames of one pixel each.
std::string gif_of_frames(int width, int height, int frames);

}  // namespace test_support
