/*
 * Reads a level's JSON file into a LevelFile. The text is parsed with a limit on depth, its
 * top-level fields are checked and one included file may supply what the level leaves out.
 * Outlines come first, because both marker chains and terrain art refer to them. The markers
 * become a flat list in file order, and the terrain and backdrop become clip classes, kept as JSON
 * text. Errors from the JSON library leave as platform errors.
 */
#include "game/level/file/level_file.h"

#include <fmt/core.h>

#include "game/level/file/outlines.h"
#include "game/level/file/scenery.h"
#include "game/level/terrain.h"
#include "platform/storage/files.h"

namespace game {
namespace {

using namespace platform::reader;
using platform::Error;

constexpr std::string_view kLevelFields[] = {"include", "counters", "outlines", "markers",
                                             "back",    "front",    "backdrop"};
constexpr std::string_view kMarkerFields[] = {"name", "at", "size", "rotation", "alpha", "repeat"};
constexpr std::string_view kChainFields[] = {"chain"};
constexpr int kDeepestJson = 60;
constexpr int kMostCopies = 200;
// The limit on either axis, counted from the origin; a size may be twice that, the full width of
// the world.
constexpr double kFarthest = 1000;

// Copying a value recurses, so absurd nesting would overflow the stack.
Json parse(const std::filesystem::path& file) {
  // Runs while the text is being parsed, so a file that is too deep fails before the whole value
  // has been built.
  const auto limit_depth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestJson) throw Error("it is nested too deeply");
    return true;
  };
  Json level = Json::parse(platform::read_file(file), limit_depth, true, /*ignore_comments=*/true);
  check_fields(level, {kLevelFields});
  return level;
}

Json parse_with_include(const std::filesystem::path& file) {
  const Json own = parse(file);
  const Json* include = field(own, "include");
  if (!include) return own;
  Json level = parse(platform::path_within(file.parent_path(), include->get<std::string>()));
  // Keeps includes one level deep, so files can't include each other in a circle.
  if (level.contains("include")) throw Error("an included file may not include another");
  // Replaces whole top-level fields. A level with its own markers gets none of the included ones,
  // while a field it leaves out comes from the included file.
  level.update(own);
  return level;
}

void read_counters(const Json& level, LevelFile& result) {
  for (const Json& counter : list_field(level, "counters")) {
    if (counter != "eaten" && counter != "destroyed") throw Error("no counter " + counter.dump());
    (counter == "eaten" ? result.eaten : result.destroyed) = true;
  }
}

// Every copy of a repeated marker passes through here, so a row that runs out of the world rejects
// the level, even if it starts inside.
void add_marker(const Marker& marker, std::vector<Marker>& markers) {
  if (std::max(std::abs(marker.at.x), std::abs(marker.at.y)) > kFarthest) {
    throw Error("it lies outside the world");
  }
  if (std::min(marker.size.x, marker.size.y) < 0 ||
      std::max(marker.size.x, marker.size.y) > 2 * kFarthest) {
    throw Error("its size is out of range");
  }
  markers.push_back(marker);
}

void read_chain(const Json& entry, const Outlines& outlines, std::vector<Marker>& markers) {
  check_fields(entry, {kChainFields});
  const std::vector<Vec2> points = outlines.points(entry["chain"]);
  // Also ensures that back() below finds a marker of this chain.
  if (points.size() < 2) throw Error("a chain needs two points");
  for (const Vec2 point : points) add_marker({.name = "bod1", .at = point}, markers);
  // Three points give bod1, bod1 and bodk: the last name marks where the chain ends.
  markers.back().name = "bodk";
}

void read_marker(const Json& entry, std::vector<Marker>& markers) {
  check_fields(entry, {kMarkerFields});
  Marker marker{.name = entry.at("name").get<std::string>(),
                .rotation = entry.value("rotation", 0.0),
                .alpha = entry.value("alpha", 1.0)};
  if (const Json* at = field(entry, "at")) marker.at = read_point(*at);
  if (const Json* size = field(entry, "size")) marker.size = read_pair(*size);
  // Holds the number of copies and the step in x and y. Without the field there is one copy and no
  // step.
  const Json repeat = entry.value("repeat", Json{1, 0, 0});
  for (int copies = read_frame(repeat.at(0), kMostCopies); copies > 0; --copies) {
    add_marker(marker, markers);
    // The step follows the add, so the first copy stands at the given point: 3 copies from x 5
    // with a step of 2 stand at 5, 7 and 9.
    marker.at = marker.at + read_point({repeat.at(1), repeat.at(2)});
  }
}

LevelFile read_level(const Json& level, const LevelFrame& frame) {
  const Outlines outlines(level.value("outlines", Json::object()));
  LevelFile result;
  read_counters(level, result);
  for_each_entry(level, "markers", [&](const Json& entry) {
    entry.contains("chain") ? read_chain(entry, outlines, result.markers)
                            : read_marker(entry, result.markers);
  });
  const TerrainClasses classes = terrain_classes(frame);
  // A list of pairs that each begin with a string becomes a JSON object, here with the class names
  // as keys. backdrop_class() also fills in result.drifts on the way.
  result.clips = Json{{classes.back, terrain_class(level, "back", outlines)},
                      {classes.front, terrain_class(level, "front", outlines)},
                      {classes.backdrop, backdrop_class(level, result.drifts)}}
                     .dump();
  return result;
}

}  // namespace

std::filesystem::path level_path(const std::filesystem::path& app_dir, const LevelFrame& frame) {
  return app_dir / "levels" / fmt::format("{}.json", frame.label);
}

LevelFile read_level_file(const std::filesystem::path& file, const LevelFrame& frame) {
  try {
    // Parsing is inside the try as well, so bad syntax and a field of the wrong type are reported
    // alike.
    return read_level(parse_with_include(file), frame);
  } catch (const Json::exception& error) {
    throw Error(error.what());
  }
}

}  // namespace game
