/*
 * Ticks handlers off a shared clock. The handle owns a timer's state through a shared pointer and
 * the list holds it weakly, so dropping the handle ends the timer without any unregistering.
 * Starting sets a due time; `run_due` compares it with the clock, moves it on and only then calls
 * the handler.
 */
#include "platform/time/timers.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

struct Timer::State {
  const Clock* clock;
  double period_ms;
  std::function<void()> handler;
  int ticks;
  int ticks_done = 0;
  /// Set while it runs.
  std::optional<double> due_ms;
};

Timer::Timer(Timers& timers, double period_ms, std::function<void()> handler, int ticks)
    : state_(std::make_shared<State>(
          State{&timers.clock_, std::max(period_ms, 1.0), std::move(handler), ticks})) {
  std::erase_if(timers.timers_, [](const auto& timer) { return timer.expired(); });
  timers.timers_.push_back(state_);
}

Timer& Timer::operator=(Timer&& other) noexcept {
  stop();
  state_ = std::move(other.state_);
  return *this;
}

void Timer::start() {
  if (!state_ || running()) return;
  state_->ticks_done = 0;
  state_->due_ms = state_->clock->now_ms() + state_->period_ms;
}

void Timer::stop() {
  if (state_) state_->due_ms.reset();
}

bool Timer::running() const { return state_ && state_->due_ms; }

void Timer::set_handler(std::function<void()> handler) {
  if (state_) state_->handler = std::move(handler);
}

std::optional<double> Timers::next_due_ms() const {
  std::optional<double> next;
  for (const auto& entry : timers_) {
    const auto timer = entry.lock();
    if (timer && timer->due_ms && (!next || *timer->due_ms < *next)) next = timer->due_ms;
  }
  return next;
}

void Timers::run_due() {
  // Handlers may make timers, which changes the list, so the loop goes over a copy; new ones wait
  // for the next call.
  const auto present = timers_;
  for (const auto& entry : present) {
    const auto timer = entry.lock();
    if (!timer || !timer->due_ms || !clock_.reached(*timer->due_ms)) continue;
    *timer->due_ms += timer->period_ms;
    // With a period of 100, due at 200 and the clock at 450, the next due time of 300 has passed
    // as well, so it becomes 550.
    if (clock_.reached(*timer->due_ms)) timer->due_ms = clock_.now_ms() + timer->period_ms;
    // Settled before the handler runs, so that a `start` or `stop` from the handler has the last
    // word.
    if (timer->ticks > 0 && ++timer->ticks_done == timer->ticks) timer->due_ms.reset();
    // A copy, as the handler may replace itself.
    if (auto handler = timer->handler) log_.guard(handler);
  }
}

}  // namespace platform
