#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace platform {

class Log;

/// One parsed SVG file, from which single shapes are cut.
class SvgFile {
 public:
  /// Throws Error when the file is missing or malformed. What embeds a picture too costly to
  /// decode is left out, and said so in `log`.
  SvgFile(const std::filesystem::path& file, const Log& log);

  bool has(std::string_view id) const { return elements_.contains(id); }
  /// An SVG document of only this shape and what it refers to, so that drawing it costs the same
  /// however large the file is. `classes` and `view_box` go on the root element.
  std::string document_of(std::string_view id, const std::string& classes,
                          const Rect& view_box) const;

 private:
  void index(pugi::xml_node parent, int depth);

  pugi::xml_document document_;
  std::map<std::string, pugi::xml_node, std::less<>> elements_;
  std::string style_;
};

}  // namespace platform
