/*
 * Plays the chosen days on one rig, prints a line of costs for each, then sets the worst figures
 * against fixed targets. `main` parses the options and hands them to `measure`, which plays the
 * days first, because their mean frames decide on which day the real loop is watched. A missed
 * target is only printed: the exit code stays 0.
 */
#include <fmt/core.h>

#include <cstdio>
#include <numeric>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "bench/meters.h"
#include "bench/rig.h"

namespace {

using bench::DayFigures;

using bench::Spent;

struct Figure {
  std::string_view name;
  double value;
  /// Beside a figure by the clock: what the processor spent meanwhile, on all threads.
  std::optional<double> processor;
  // An upper limit: a value equal to it still counts as ok.
  double target;
  std::string_view unit;
};

// The clock's time is what the target judges; the processor's is only shown beside it.
Figure clocked(std::string_view name, Spent spent, double target) {
  return {name, spent.wall, spent.processor, target, "ms"};
}

std::string both(Spent spent) { return fmt::format("{:.0f}/{:.0f}", spent.wall, spent.processor); }

std::vector<DayFigures> play_days(bench::Rig& rig, const std::vector<int>& days) {
  fmt::print("Times by the clock / of the processor, all threads, in ms.\n");
  fmt::print(
      "day  frames    start  restart   logic 99%  mean frame  slowest  costliest  late shapes  "
      "peak MB\n");
  std::vector<DayFigures> all;
  for (const int number : days) {
    // The reference points into `all`, so it holds only until the next `emplace_back`.
    const DayFigures& day = all.emplace_back(rig.play_day(number));
    const std::string logic = fmt::format("{:.2f}/{:.2f}", day.logic_wall, day.logic);
    fmt::print("{:3} {:7} {:>8} {:>8} {:>11} {:11.1f} {:>8} {:>10} {:12} {:8.0f}\n", day.day,
               day.frames, both(day.start), both(day.restart), logic, day.frame,
               both(day.slowest_frame), both(day.costliest_frame), day.late_shapes,
               bench::peak_memory_mb());
    // The rig empties this list when the next day's play begins, so it has to be printed now.
    for (const bench::SlowFrame& slow : rig.slow_frames()) {
      fmt::print("      frame {:5}: {:>8} ms, {} shapes rasterised\n", slow.frame, both(slow.spent),
                 slow.shapes);
    }
    // Shows a finished day at once even when the output goes to a pipe or file, where it would
    // otherwise stay in the buffer.
    std::fflush(stdout);
  }
  return all;
}

void measure(const app::CommandLine& line, const std::vector<int>& numbers, double seconds,
             platform::Vec2 size, double slow_ms) {
  bench::Rig rig(line.app_dir, line.data_dir, size);
  rig.list_frames_over(slow_ms);
  // Both numbers count from the start of the process, so they must be read right after the rig has
  // put up its first picture. Work placed in between would be added to the launch.
  const Spent launch{bench::age_ms(), bench::process_ms()};
  const std::vector<DayFigures> days = play_days(rig, numbers);
  // Gives the whole day with the largest value of one member, so a caller can read its figure or
  // its number. There must be at least one day.
  const auto worst = [&days](auto member) { return std::ranges::max(days, {}, member); };
  const double in_play = rig.load_in_play(worst(&DayFigures::frame).day, seconds);
  // Pauses the level that `load_in_play` leaves open, hence this order.
  const double paused = rig.load_paused(seconds);

  // Finds the day whose member is largest by one of its two times and returns both times of that
  // member. With frames of 50 ms by the clock and 10 of the processor, and of 30 and 25, the
  // default picks the first and `Spent::processor` the second.
  const auto slowest = [&](Spent DayFigures::*member, double Spent::*by = &Spent::wall) {
    return std::ranges::max(days, {}, [&](const DayFigures& day) { return (day.*member).*by; }).*
           member;
  };
  const Spent costliest = slowest(&DayFigures::costliest_frame, &Spent::processor);
  // The loads come as shares of one core, so 0.25 becomes 25 per cent. The targets are printed
  // without decimals but compared in full: 33.2 is ok against a third of a core, shown as 33.
  const Figure figures[] = {
      {"logic and physics, 99th percentile", worst(&DayFigures::logic).logic, {}, 1, "ms"},
      {"processor use in play", 100 * in_play, {}, 100.0 / 3, "% of a core"},
      clocked("slowest frame in play", slowest(&DayFigures::slowest_frame), 41),
      {"costliest frame in play, processor", costliest.processor, {}, 41, "ms"},
      clocked("level button to first frame", slowest(&DayFigures::start), 300),
      clocked("restart", slowest(&DayFigures::restart), 50),
      clocked("launch to first picture", launch, 500),
      {"peak memory", bench::peak_memory_mb(), {}, 200, "MB"},
      {"processor use paused", 100 * paused, {}, 1, "% of a core"}};
  fmt::print("\n{:36}{:>9}{:>10}{:>9}\n", "the worst day's figure", "measured", "processor",
             "target");
  for (const auto& [name, value, processor, target, unit] : figures) {
    const std::string beside = processor ? fmt::format("{:.2f}", *processor) : "";
    fmt::print("{:36}{:9.2f}{:>10}{:9.0f} {:12}{}\n", name, value, beside, target, unit,
               value <= target ? "ok" : "MISSED");
  }
  fmt::print(
      "\nWhere the clock's time is well above the processor's, the game waited: most often on a\n"
      "busy machine.\n");
}

std::optional<platform::Vec2> window_size(const std::string& text) {
  int width = 0;
  int height = 0;
  char by = 0;
  char rest = 0;
  // The fourth item catches whatever follows the height, so exactly three must be read. "800x480"
  // gives 3 and passes; "800x480px" gives 4 and "800" gives 1, and both are turned down.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &rest) != 3 || by != 'x' ||
      width < 200 || height < 120) {
    return std::nullopt;
  }
  return platform::Vec2{static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line("tundrafox-bench", "Plays the campaign and prints what it costs.");
  std::vector<int> days(game::kLevelCount);
  std::iota(days.begin(), days.end(), 1);
  double seconds = 15;
  std::string size = "800x480";
  // Stays 0 only when the option isn't given, and the rig then lists no frames.
  double slow_ms = 0;
  line.add_option("days", days, "The days to play (all)")->check(CLI::Range(1, game::kLevelCount));
  line.add_option("--seconds", seconds,
                  "How long the real loop is watched, in play and paused (15)")
      ->check(CLI::PositiveNumber);
  // An empty text from the validator means that the value is accepted, which is why the callback
  // below can dereference `window_size` without a test.
  line.add_option("--size", size, "The window's width and height in pixels (800x480)")
      ->check(CLI::Validator(
          [](const std::string& text) { return window_size(text) ? "" : "not WIDTHxHEIGHT"; },
          "WxH"));
  line.add_option("--slow", slow_ms, "Lists each frame in play slower than this, in ms")
      ->check(CLI::PositiveNumber);
  // It plays, and must never do so on the user's own records.
  line.get_option("--data-dir")->required();
  return line.run(argc, argv, [&] {
    measure(line, days, seconds, *window_size(size), slow_ms);
    return 0;
  });
}
