/*
 * Turns the JSON text of clip files into clip classes. define only parses the text and stores each
 * definition under its class name; clip_class reads one on first use and keeps the result. A
 * definition that extends another is first merged with its base, then read like any other. One
 * depth count runs through merging and reading, so circular definitions end in an error.
 */
#include "platform/display/reader/clip_reader.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/display/reader/key_reader.h"
#include "platform/display/reader/placement_reader.h"

namespace platform {
namespace {

using reader::field;
using reader::Json;

constexpr int kLongestClip = 100'000;
constexpr int kDeepestClip = 24;
constexpr int kDeepestJson = 100;

/// Counts one level of nesting while it lives, so that a class that holds itself is an error.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) {
    // Throws before counting: the destructor doesn't run for a failed constructor, so the depth
    // stays balanced. With 24 levels alive, the next one fails.
    if (depth_ == kDeepestClip) throw Error("a clip holds or extends itself");
    ++depth_;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() { --depth_; }

 private:
  int& depth_;
};

// Copying or printing a value recurses, so absurd nesting would overflow the stack.
bool too_deep(const Json& value, int depth = 0) {
  if (!value.is_structured()) return false;
  // The file itself is at depth 0, and an object or array at depth 101 is refused, which also
  // bounds this function's own recursion.
  return depth > kDeepestJson || std::any_of(value.begin(), value.end(), [depth](const Json& item) {
           return too_deep(item, depth + 1);
         });
}

Json parse_file(std::string_view text, std::string_view origin) {
  try {
    Json file = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    if (!file.is_object() || too_deep(file)) throw Error("not an object of clip classes");
    return file;
  } catch (const std::exception& error) {
    throw Error(fmt::format("{}: {}", origin, error.what()));
  }
}

std::vector<FrameName> read_frame_names(const Json* object, int length) {
  std::vector<FrameName> names;
  if (!object) return names;
  for (const auto& item : object->items()) {
    names.push_back({item.key(), reader::read_frame(item.value(), length)});
  }
  // Names on the same frame keep the order in which they were read.
  std::ranges::stable_sort(names, {}, &FrameName::first);
  return names;
}

}  // namespace

void ClipReader::define(std::string_view json, std::string_view origin) {
  Json file = parse_file(json, origin);
  // All names are checked before anything changes, so a clash leaves the earlier definitions as
  // they were.
  for (const auto& item : file.items()) {
    const auto known = sources_.find(item.key());
    if (known != sources_.end() && known->second.origin != origin) {
      throw Error(
          fmt::format(R"({}: class "{}" is also in {})", origin, item.key(), known->second.origin));
    }
  }
  // Classes that the new text of this origin no longer has must go as well, not just those it
  // replaces.
  std::erase_if(sources_, [origin](const auto& entry) { return entry.second.origin == origin; });
  for (const auto& item : file.items()) {
    sources_[item.key()] = {std::string(origin), std::make_shared<Json>(std::move(item.value()))};
  }
}

std::vector<std::string> ClipReader::class_names() const {
  std::vector<std::string> names;
  for (const auto& [name, source] : sources_) names.push_back(name);
  return names;
}

ClipReader::Source& ClipReader::source(std::string_view name) {
  const auto found = sources_.find(name);
  if (found == sources_.end()) throw Error(fmt::format(R"(unknown clip class "{}")", name));
  return found->second;
}

std::shared_ptr<const ClipClass> ClipReader::clip_class(std::string_view name) {
  Source& found = source(name);
  if (found.read) return found.read;
  try {
    reader::check_fields(*found.definition, {reader::kClipFields});
    // Stored only on success, so a class that failed is read again at the next call. While it is
    // being read nothing is stored yet, so a class that places itself comes back here until
    // Nesting throws.
    return found.read = read(name, *found.definition);
  } catch (const std::exception& error) {
    throw Error(fmt::format(R"({}: class "{}": {})", found.origin, name, error.what()));
  }
}

std::shared_ptr<const ClipClass> ClipReader::nameless_class(const Json& definition) {
  return read("", definition);
}

std::shared_ptr<const ClipClass> ClipReader::read(std::string_view name, const Json& definition) {
  // The merged definition has no "extends", so this calls itself just once.
  if (definition.contains("extends")) return read(name, with_inherited_fields(definition));
  const Nesting nesting(depth_);
  auto clip = std::make_shared<ClipClass>();
  clip->name = name;
  // Comes before labels, scenes and stops, which are read against this length. Without the field a
  // clip has one frame.
  clip->length = reader::read_frame(definition.value("length", Json(1)), kLongestClip);
  clip->labels = read_frame_names(field(definition, "labels"), clip->length);
  clip->scenes = read_frame_names(field(definition, "scenes"), clip->length);
  clip->drawn_in_steps = definition.value("steps", false);
  for (const Json& frame : definition.value("stop", Json::array())) {
    clip->stops.push_back(reader::read_frame(frame, clip->length));
  }
  reader::read_placements(definition, *clip, *this);
  reader::read_pose_keys(definition, *clip, art_);
  return clip;
}

Json ClipReader::with_inherited_fields(const Json& definition) {
  const Json* base = field(definition, "extends");
  if (!base) return definition;
  const Nesting nesting(depth_);
  // Goes down to the base that extends nothing, then lays each definition over the result on the
  // way back.
  Json whole = with_inherited_fields(*source(base->get<std::string>()).definition);
  for (const auto& item : definition.items()) {
    if (item.key() == "poses") {
      // Merges pose by pose: one of the same name replaces the base's, and the others stay.
      whole["poses"].update(item.value());
    } else if (item.key() == "more_children") {
      // Children a and b in the base and c here give a, b, c, while a "children" field replaces
      // the whole list.
      for (const Json& child : item.value()) whole["children"].push_back(child);
    } else if (item.key() != "extends") {
      whole[item.key()] = item.value();
    }
  }
  return whole;
}

}  // namespace platform
