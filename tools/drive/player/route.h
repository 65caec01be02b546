#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace drive {

/// A hint for the test player; docs/driver.md lists them.
struct RouteStep {
  enum class Verb { go, jump, attack, pelt, hunt, wait, floor, ride };
  Verb verb = Verb::go;
  platform::Vec2 point;
  platform::Rect region;  ///< Of `hunt`.
  int frames = 0;         ///< Of `wait`.
  /// Followed only when it is out for the stars.
  bool for_star = false;
};

using Route = std::vector<RouteStep>;

/// Throws Error, naming `source` and the line.
Route parse_route(std::string_view text, std::string_view source);
/// The route of a level's label; empty if the folder has none.
Route read_route(const std::filesystem::path& folder, std::string_view label);

}  // namespace drive
