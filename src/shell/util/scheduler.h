#pragma once

#include <deque>
#include <functional>
#include <list>

#include "platform/runtime.h"

namespace shell {

/// Calls for later.
class Scheduler {
 public:
  explicit Scheduler(platform::Runtime& runtime) : runtime_(runtime) {}

  /// At the next frame tick; from such a call, still in the same tick.
  void callLater(std::function<void()> call);
  void setTimeout(double ms, std::function<void()> call);

 private:
  void drain();

  platform::Runtime& runtime_;
  std::deque<std::function<void()>> calls_;
  std::list<platform::Timer> timeouts_;
};

}  // namespace shell
