/*
 * Turns the JSON of a level file into points, pairs and checked lists. A string stands for a named
 * outline, which is looked up and flattened in place, so callers get plain points in the order
 * written. Malformed input throws Error, and the entry loop adds the list's name and the entry's
 * number as the error passes through.
 */
#include "game/level/file/outlines.h"

#include <fmt/core.h>

#include "platform/core/error.h"

namespace game {
namespace {

using platform::Error;
using platform::Vec2;
using platform::reader::field;
using platform::reader::read_point;

// Names may nest six deep, at depths 0 to 5; a seventh throws, which is what ends an outline that
// holds itself.
constexpr int kDeepestOutline = 6;
constexpr std::size_t kMostPoints = 5000;

}  // namespace

std::vector<Vec2> Outlines::points(const Json& value) const {
  std::vector<Vec2> points;
  append(value, 0, points);
  return points;
}

void Outlines::append(const Json& value, int depth, std::vector<Vec2>& points) const {
  if (value.is_string()) {
    const Json* outline = field(definitions_, value.get<std::string>());
    if (!outline) throw Error("no outline " + value.dump());
    if (depth == kDeepestOutline) throw Error("the outline " + value.dump() + " holds itself");
    append(*outline, depth + 1, points);
    return;
  }
  if (!value.is_array() || value.empty()) throw Error(value.dump() + " is not a list of points");
  for (const Json& item : value) {
    item.is_string() ? append(item, depth, points) : points.push_back(read_point(item));
    // Nested outlines append to the same vector, so the limit is on the total and also stops names
    // that multiply at every level.
    if (points.size() > kMostPoints) throw Error("too many points");
  }
}

Vec2 read_pair(const Json& value) {
  return value.is_number() ? Vec2{value.get<double>(), value.get<double>()} : read_point(value);
}

const Json& list_field(const Json& object, std::string_view name) {
  const Json* list = field(object, name);
  if (!list || !list->is_array()) throw Error(fmt::format(R"(it lacks the list "{}")", name));
  return *list;
}

void for_each_entry(const Json& object, std::string_view name,
                    const std::function<void(const Json&)>& read) {
  int number = 0;
  for (const Json& entry : list_field(object, name)) {
    ++number;
    try {
      read(entry);
    } catch (const std::exception& error) {
      const Json* entry_name = field(entry, "name");
      throw Error(fmt::format(R"("{}", entry {}{}: {})", name, number,
                              entry_name ? " " + entry_name->dump() : "", error.what()));
    }
  }
}

}  // namespace game
