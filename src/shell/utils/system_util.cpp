/*
 * Splits the runtime version into platform and version, and runs calls at once while the app is
 * active or, in order, once it is active again.
 */
#include "shell/utils/system_util.h"

#include <utility>

#include "platform/core/log.h"
#include "shell/util/strings.h"

namespace shell {

SystemUtil::SystemUtil(const platform::SystemInfo& system, platform::Stage& stage)
    : platform(system.runtime_version.substr(0, 3)),
      version(
          system.runtime_version.substr(std::min<std::size_t>(4, system.runtime_version.size()))),
      language(lower_case(system.language)),
      windows_(lower_case(system.os).find("win") != std::string::npos) {
  stage.on(platform::event::kDeactivate, "SystemUtil", [this] { active_ = false; });
  stage.on(platform::event::kActivate, "SystemUtil", [this, &log = stage.log()] {
    active_ = true;
    // Empties the list before running it, with active_ already true, so a call that hands in
    // another has it run at once.
    for (const auto& call : std::exchange(waiting_, {})) log.guard(call);
  });
}

void SystemUtil::executeWhenApplicationIsActive(std::function<void()> call) {
  if (active_) return call();
  waiting_.push_back(std::move(call));
}

}  // namespace shell
