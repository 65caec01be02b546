#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device/system_info.h"
#include "platform/display/stage.h"

namespace shell {

/// What the shell asks about the system, and calls that wait for the app to be active.
class SystemUtil {
 public:
  SystemUtil(const platform::SystemInfo& system, platform::Stage& stage);
  SystemUtil(const SystemUtil&) = delete;
  SystemUtil& operator=(const SystemUtil&) = delete;

  /// "LNX", "IOS" …
  const std::string platform;
  const std::string version;
  /// In lower case.
  const std::string language;

  bool isDesktop() const { return platform == "WIN" || platform == "MAC" || platform == "LNX"; }
  bool is_windows() const { return windows_; }
  /// Whether the app belongs to the zh-CN channel.
  bool is_chinese() const { return language == "zh-cn"; }
  bool isApplicationActive() const { return active_; }
  void executeWhenApplicationIsActive(std::function<void()> call);

 private:
  bool windows_;
  bool active_ = true;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace shell
