#pragma once

#include <functional>
#include <vector>

#include "platform/display/reader/fields.h"

/// The values that both the markers and the art of a level file are made of.
namespace game {

using platform::reader::Json;

/// The named lists of points that let the ground's shape and its picture be written once.
class Outlines {
 public:
  explicit Outlines(Json definitions) : definitions_(std::move(definitions)) {}

  /// The points of an outline's name, or of a list of points and names.
  std::vector<platform::Vec2> points(const Json& value) const;

 private:
  void append(const Json& value, int depth, std::vector<platform::Vec2>& points) const;

  Json definitions_;
};

/// [x, y], or one number for both.
platform::Vec2 read_pair(const Json& value);

/// A field that must be there and be a list.
const Json& list_field(const Json& object, std::string_view name);

/// Reads the entries of such a list; an error is made to name its entry.
void for_each_entry(const Json& object, std::string_view name,
                    const std::function<void(const Json&)>& read);

}  // namespace game
