/*
 * Reads this process's clocks and memory from Linux and picks percentiles out of samples.
 */
#include "bench/meters.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/core/error.h"
#include "platform/core/numbers.h"

namespace bench {
namespace {

double read_clock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// Counts from boot with suspended time included, as the start time in /proc/self/stat does;
// `age_ms` subtracts one from the other.
double wall_ms() { return read_clock(CLOCK_BOOTTIME); }
double thread_ms() { return read_clock(CLOCK_THREAD_CPUTIME_ID); }
double process_ms() { return read_clock(CLOCK_PROCESS_CPUTIME_ID); }

double age_ms() {
  constexpr int kFieldsBeforeStartTime = 21;
  std::ifstream stat("/proc/self/stat");
  std::string skipped;
  for (int i = 0; i < kFieldsBeforeStartTime; ++i) stat >> skipped;
  double ticks = 0;
  if (!(stat >> ticks)) throw platform::Error("cannot read /proc/self/stat");
  // The start time is in clock ticks: at 100 a second, 5000 ticks are 50,000 ms.
  return wall_ms() - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives KiB; the result is in millions of bytes.
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Of 101 values, a share of 0.99 takes index 99, the second largest.
  return values[platform::to_int(share * static_cast<double>(values.size() - 1))];
}

}  // namespace bench
