#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Something that will be done later. Copies share their state.
class Deferred {
 public:
  static Deferred resolved() {
    const Deferred done;
    done.resolve();
    return done;
  }

  /// Runs the steps that wait for it; a second call does nothing.
  void resolve() const {
    state_->resolved = true;
    for (const auto& action : std::exchange(state_->waiting, {})) action();
  }

  /// Runs `step` once this is resolved, and gives what resolves when the step's own result does.
  Deferred then(std::function<Deferred()> step) const {
    const Deferred next;
    when_resolved(
        [step = std::move(step), next] { step().when_resolved([next] { next.resolve(); }); });
    return next;
  }

  void when_resolved(std::function<void()> action) const {
    if (state_->resolved) return action();
    state_->waiting.push_back(std::move(action));
  }

 private:
  struct State {
    bool resolved = false;
    std::vector<std::function<void()>> waiting;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
