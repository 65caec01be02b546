#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/art/picture_header.h"

namespace platform {

/// An element that may not be drawn, and why.
struct RefusedElement {
  pugi::xml_node node;
  std::string why;
};

/// The elements that show a picture other than PNG, JPEG or GIF data within `limits`, or embed
/// anything else as data: the SVG renderer would decode any picture whole, however costly, and
/// follows no reference but to data. All of them together are given `most_ms` to be measured.
std::vector<RefusedElement> refused_elements(pugi::xml_node root, const PictureLimits& limits = {},
                                             double most_ms = 2000);

}  // namespace platform
