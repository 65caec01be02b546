/*
 * Turns a level's hint file into steps, one for each line that has words in it. A step is a verb
 * and its numbers, with "star" before it if it is for the stars, and "#" starts a comment. A line
 * that doesn't fit exactly ends the parse with an error.
 */
#include "drive/player/route.h"

#include <fmt/core.h>

#include <optional>
#include <sstream>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace drive {
namespace {

using Verb = RouteStep::Verb;

constexpr std::pair<std::string_view, Verb> kVerbs[] = {
    {"go", Verb::go},     {"jump", Verb::jump}, {"attack", Verb::attack}, {"throw", Verb::pelt},
    {"hunt", Verb::hunt}, {"wait", Verb::wait}, {"floor", Verb::floor},   {"ride", Verb::ride}};

std::optional<RouteStep> parse_step(std::string verb, std::istream& words) {
  RouteStep step;
  step.for_star = verb == "star" && words >> verb;
  const auto* found = std::ranges::find(kVerbs, verb, [](const auto& pair) { return pair.first; });
  if (found == std::end(kVerbs)) return std::nullopt;
  step.verb = found->second;
  if (step.verb == Verb::wait) {
    words >> step.frames;
  } else {
    words >> step.point.x >> step.point.y;
  }
  // The corners may come in any order: "hunt 40 12 10 3" gives a region from 10, 3 to 40, 12. A
  // missing corner leaves the stream failed, so the step is refused below.
  if (platform::Vec2 corner; step.verb == Verb::hunt && words >> corner.x >> corner.y) {
    const auto [left, right] = std::minmax(step.point.x, corner.x);
    const auto [top, bottom] = std::minmax(step.point.y, corner.y);
    step.region = platform::Rect::between({left, top}, {right, bottom});
  }
  // Leftovers are refused too: "wait 2.5" reads 2 and then finds ".5".
  if (std::string extra; !words || words >> extra) return std::nullopt;
  return step;
}

}  // namespace

Route parse_route(std::string_view text, std::string_view source) {
  Route route;
  std::istringstream lines{std::string(text)};
  // Blank and comment lines count as well, so that the error names the line an editor shows.
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string verb;
    if (!(words >> verb)) continue;
    const std::optional<RouteStep> step = parse_step(verb, words);
    if (!step)
      throw platform::Error(fmt::format(R"({}:{}: "{}" is no step)", source, number, line));
    route.push_back(*step);
  }
  return route;
}

Route read_route(const std::filesystem::path& folder, std::string_view label) {
  const std::filesystem::path file = folder / fmt::format("{}.txt", label);
  if (!std::filesystem::exists(file)) return {};
  return parse_route(platform::read_file(file), file.string());
}

}  // namespace drive
