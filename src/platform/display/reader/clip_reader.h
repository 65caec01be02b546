#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip_class.h"

namespace platform {

/// Keeps the definitions of the clip files, and turns each into a ClipClass when it is first
/// asked for. The Library's inner half; every failure is an Error that names file and class.
class ClipReader {
 public:
  explicit ClipReader(ArtStore& art) : art_(art) {}

  void define(std::string_view json, std::string_view origin);
  bool has(std::string_view name) const { return sources_.contains(name); }
  std::vector<std::string> class_names() const;
  std::shared_ptr<const ClipClass> clip_class(std::string_view name);

  /// A clip defined in place, inside another's children.
  std::shared_ptr<const ClipClass> nameless_class(const nlohmann::json& definition);
  ArtStore& art() { return art_; }

 private:
  struct Source {
    std::string origin;
    std::shared_ptr<const nlohmann::json> definition;
    std::shared_ptr<const ClipClass> read;
  };

  Source& source(std::string_view name);
  std::shared_ptr<const ClipClass> read(std::string_view name, const nlohmann::json& definition);
  nlohmann::json with_inherited_fields(const nlohmann::json& definition);

  ArtStore& art_;
  std::map<std::string, Source, std::less<>> sources_;
  /// How many definitions are being read, one inside the other.
  int depth_ = 0;
};

}  // namespace platform
