#include <fmt/core.h>

#include <numeric>

#include "app/command_line.h"
#include "bench/meters.h"
#include "bench/rig.h"

namespace {

using bench::DayFigures;

struct Figure {
  std::string_view name;
  double value;
  double target;
  std::string_view unit;
};

std::vector<DayFigures> play_days(bench::Rig& rig, const std::vector<int>& days) {
  fmt::print("day  frames  start  restart  logic 99%  mean frame  slowest  late shapes   (ms)\n");
  std::vector<DayFigures> all;
  for (const int number : days) {
    const DayFigures& day = all.emplace_back(rig.play_day(number));
    fmt::print("{:3} {:7} {:6.0f} {:8.0f} {:10.2f} {:11.1f} {:8.1f} {:12}\n", day.day, day.frames,
               day.start, day.restart, day.logic, day.frame, day.slowest_frame, day.late_shapes);
    std::fflush(stdout);
  }
  return all;
}

void measure(const app::CommandLine& line, const std::vector<int>& numbers, double seconds) {
  bench::Rig rig(line.app_dir, line.data_dir);
  const double launch = bench::age_ms();
  const std::vector<DayFigures> days = play_days(rig, numbers);
  const auto worst = [&days](auto member) { return std::ranges::max(days, {}, member); };
  const double in_play = rig.load_in_play(worst(&DayFigures::frame).day, seconds);
  const double paused = rig.load_paused(seconds);

  const Figure figures[] = {
      {"logic and physics, 99th percentile", worst(&DayFigures::logic).logic, 1, "ms"},
      {"processor use in play", 100 * in_play, 100.0 / 3, "% of a core"},
      {"slowest frame in play", worst(&DayFigures::slowest_frame).slowest_frame, 41, "ms"},
      {"level button to first frame", worst(&DayFigures::start).start, 300, "ms"},
      {"restart", worst(&DayFigures::restart).restart, 50, "ms"},
      {"launch to first picture", launch, 500, "ms"},
      {"peak memory", bench::peak_memory_mb(), 200, "MB"},
      {"processor use paused", 100 * paused, 1, "% of a core"}};
  fmt::print("\n{:36}{:>9}{:>9}\n", "the worst day's figure", "measured", "target");
  for (const auto& [name, value, target, unit] : figures) {
    fmt::print("{:36}{:9.2f}{:9.0f} {:12}{}\n", name, value, target, unit,
               value <= target ? "ok" : "MISSED");
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line("tundrafox-bench", "Plays the campaign and prints what it costs.");
  std::vector<int> days(game::kLevelCount);
  std::iota(days.begin(), days.end(), 1);
  double seconds = 15;
  line.add_option("days", days, "The days to play (all)")->check(CLI::Range(1, game::kLevelCount));
  line.add_option("--seconds", seconds,
                  "How long the real loop is watched, in play and paused (15)")
      ->check(CLI::PositiveNumber);
  // It plays, and must never do so on the user's own records.
  line.get_option("--data-dir")->required();
  return line.run(argc, argv, [&] {
    measure(line, days, seconds);
    return 0;
  });
}
