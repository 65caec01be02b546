#pragma once

#include <vector>

/// What the operating system tells about this process. All times are in milliseconds.
namespace bench {

double wall_ms();
/// Processor time of the calling thread.
double thread_ms();
/// Processor time of all threads, those of a software OpenGL included.
double process_ms();
/// Since the process was made, so that loading its libraries counts.
double age_ms();
double peak_memory_mb();

/// Wall-clock and processor time, all threads, in milliseconds.
struct Spent {
  double wall = 0;
  double processor = 0;
};

/// The slower of two by the clock.
inline Spent slower(Spent a, Spent b) { return b.wall > a.wall ? b : a; }

/// How far `meter` moves during `work`.
template <typename Work>
double spent(double (*meter)(), Work work) {
  const double before = meter();
  work();
  return meter() - before;
}

template <typename Work>
Spent spent_both(Work work) {
  Spent both;
  both.processor = spent(process_ms, [&] { both.wall = spent(wall_ms, work); });
  return both;
}

/// The value that `share` of the values don't exceed; 0 when there are none.
double percentile(std::vector<double> values, double share);

}  // namespace bench
