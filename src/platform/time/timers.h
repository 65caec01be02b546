#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/time/clock.h"

namespace platform {

class Log;
class Timers;

/// Calls its handler every period while it runs. Dropping it stops it, even from the handler.
class Timer {
 public:
  /// One that never ticks.
  Timer() = default;
  /// Made stopped. With `ticks` above 0 it stops itself after that many from each start.
  Timer(Timers& timers, double period_ms, std::function<void()> handler, int ticks = 0);
  Timer(Timer&&) = default;
  Timer& operator=(Timer&& other) noexcept;
  ~Timer() { stop(); }

  /// Starting a running timer changes nothing.
  void start();
  void stop();
  bool running() const;
  /// An empty handler leaves it ticking to no effect.
  void set_handler(std::function<void()> handler);

 private:
  friend class Timers;
  struct State;
  std::shared_ptr<State> state_;
};

/// Runs timers on the clock. They go on while the frame rate is 0.
class Timers {
 public:
  Timers(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

  /// When the next tick is due; nothing while no timer runs.
  std::optional<double> next_due_ms() const;
  /// Ticks each due timer once: one that has fallen behind doesn't catch up.
  void run_due();

 private:
  friend class Timer;

  const Clock& clock_;
  Log& log_;
  std::vector<std::weak_ptr<Timer::State>> timers_;
};

}  // namespace platform
