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

/// How far `meter` moves during `work`.
template <typename Work>
double spent(double (*meter)(), Work work) {
  const double before = meter();
  work();
  return meter() - before;
}

/// The value that `share` of the values don't exceed; 0 when there are none.
double percentile(std::vector<double> values, double share);

}  // namespace bench
