#pragma once

#include <pugixml.hpp>

#include "platform/art/picture_header.h"

namespace platform {

/// Throws Error unless every picture that the document's `image` and `feImage` elements show is
/// PNG, JPEG or GIF data within `limits`, and nothing else is embedded as data: the SVG renderer
/// would decode any picture whole, however large, and follows no reference but to data.
void check_embedded_pictures(pugi::xml_node root, const PictureLimits& limits = {});

}  // namespace platform
