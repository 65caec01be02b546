/*
 * Runs calls later: queued ones in order at a frame tick, timed ones from a list that keeps each
 * timer until a `setTimeout` finds it stopped.
 */
#include "shell/util/scheduler.h"

namespace shell {

void Scheduler::callLater(std::function<void()> call) {
  calls_.push_back(std::move(call));
  runtime_.stage->on(platform::event::kEnterFrame, "callLater", [this] { drain(); });
}

void Scheduler::setTimeout(double ms, std::function<void()> call) {
  std::erase_if(timeouts_, [](const platform::Timer& timer) { return !timer.running(); });
  timeouts_.emplace_back(runtime_.timers, ms, std::move(call), 1).start();
}

void Scheduler::drain() {
  runtime_.stage->off(platform::event::kEnterFrame, "callLater");
  // A call queued while this runs registers the listener again, so a tick may find nothing to do.
  while (!calls_.empty()) {
    const auto call = std::move(calls_.front());
    calls_.pop_front();
    runtime_.log.guard(call);
  }
}

}  // namespace shell
