#include "game/level/file/scenery.h"

#include <cmath>

#include "game/level/terrain.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::Error;

constexpr double kMostTiles = 5000;

Json to_json(Vec2 point) { return Json::array({point.x, point.y}); }

Json group_of(Json placement) { return {{"children", Json::array({std::move(placement)})}}; }

/// Takes a field out of an object; null when it has none.
Json take(Json& object, const char* name) {
  Json value = object.value(name, Json());
  object.erase(name);
  return value;
}

/// Copies of a tile `step` wide, end to end along each stretch of a line and squeezed to fit it.
Json lay_along(const Json& tile, const std::vector<Vec2>& line, double step) {
  Json stretches = Json::array();
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec2 way = line[i] - line[i - 1];
    if (step <= 0 || way.length() / step > kMostTiles) throw Error(R"("step" is too small)");
    const int count = std::max(1, platform::to_int(way.length() / step + 0.5));
    Json row = group_of(tile);
    row["at"] = to_json({step / 2, 0});
    row["repeat"] = {count, step, 0};
    Json stretch = group_of(std::move(row));
    stretch["at"] = to_json(line[i - 1]);
    stretch["rotation"] = platform::to_degrees(std::atan2(way.y, way.x));
    stretch["scale"] = to_json({way.length() / (count * step), 1});
    stretches.push_back(std::move(stretch));
  }
  return {{"children", std::move(stretches)}};
}

/// Replaces the names of outlines by their points, however deep.
Json with_outlines(Json placement, const Outlines& outlines) {
  for (const char* shape : {"polygon", "line"}) {
    if (!placement.contains(shape)) continue;
    Json points = Json::array();
    for (const Vec2 point : outlines.points(placement[shape])) points.push_back(to_json(point));
    placement[shape] = std::move(points);
  }
  if (placement.contains("children")) {
    for (Json& child : placement["children"]) child = with_outlines(std::move(child), outlines);
  }
  if (!placement.contains("along")) return placement;
  const std::vector<Vec2> line = outlines.points(take(placement, "along"));
  const Json step = take(placement, "step");
  if (!step.is_number()) throw Error(R"("along" needs a "step")");
  return lay_along(placement, line, step.get<double>());
}

Json in_terrain_pixels(const Json& metres) {
  const Vec2 value = read_pair(metres);
  return to_json({value.x * kTerrainPixelsPerMetre.x, value.y * kTerrainPixelsPerMetre.y});
}

// The two axes differ in scale, so turned art keeps its shape only inside a scaled group.
Json scaled_group(Json placement) {
  Json group = group_of(std::move(placement));
  group["scale"] = to_json(kTerrainPixelsPerMetre);
  return group;
}

// What has a name stays a direct child, for the code to find.
Json from_metres(Json placement) {
  if (!placement.contains("name")) return scaled_group(std::move(placement));
  const Json at = take(placement, "at");
  const Json scale = take(placement, "scale");
  if (scale == 0) {
    // The code grows it to scale 1, so the conversion has to be inside it.
    const Json name = take(placement, "name");
    placement = group_of(scaled_group(std::move(placement)));
    placement["name"] = name;
  }
  placement["at"] = in_terrain_pixels(at.is_null() ? Json(0) : at);
  placement["scale"] = in_terrain_pixels(scale.is_null() ? Json(1) : scale);
  return placement;
}

}  // namespace

Json terrain_class(const Json& level, std::string_view side, const Outlines& outlines) {
  Json children = Json::array();
  for_each_entry(level, side, [&](const Json& placement) {
    children.push_back(from_metres(with_outlines(placement, outlines)));
  });
  return {{"children", std::move(children)}};
}

Json backdrop_class(const Json& level, std::vector<Drift>& drifts) {
  Json children = Json::array();
  for_each_entry(level, "backdrop", [&](Json placement) {
    if (placement.contains("drift")) {
      const Json wrap = take(placement, "wrap");
      drifts.push_back({.layer = "layer" + std::to_string(drifts.size()),
                        .rate = read_pair(take(placement, "drift")),
                        .wrap = wrap.is_null() ? 0 : wrap.get<double>()});
      placement = group_of(std::move(placement));
      placement["name"] = drifts.back().layer;
    }
    children.push_back(std::move(placement));
  });
  return {{"children", std::move(children)}};
}

}  // namespace game
