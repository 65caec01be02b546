#pragma once

#include <functional>
#include <string_view>

#include "platform/art/picture.h"

namespace platform {

/// Decodes a JPEG file through libjpeg itself, so that the bounds hold for what it really does:
/// scans are counted as it starts them, and `go_on` is asked between scans and rows, false
/// stopping it mid-file. Throws Error, saying why, on a file too costly or broken.
Picture decode_jpeg(std::string_view bytes, const PictureLimits& limits,
                    const std::function<bool()>& go_on = {});

/// Reads a JPEG file's size and counts its scans as `decode_jpeg` would, without painting it;
/// throws Error as it would.
void check_jpeg(std::string_view bytes, const PictureLimits& limits,
                const std::function<bool()>& go_on = {});

}  // namespace platform
