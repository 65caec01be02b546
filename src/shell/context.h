#pragma once

#include <functional>
#include <string>

#include "platform/device/device.h"
#include "platform/runtime.h"
#include "shell/display/screen.h"
#include "shell/game_info.h"
#include "shell/i18n/locale.h"
#include "shell/log_impl.h"
#include "shell/util/code_domain.h"
#include "shell/util/scheduler.h"
#include "shell/utils/system_util.h"

namespace shell {

/// What every service of the shell stands on.
struct Context {
  Context(platform::Runtime& services, platform::Device phone);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  /// A developer's line, for the platform log only.
  void trace(std::string_view line) const { runtime.log.write(line); }
  /// Shows a text in an alert.
  void debug(const std::string& message) const;
  /// Ends the app with a message and a non-zero code.
  void fail(const std::string& message);
  /// "http://HOST" of the server that a setting names, or of its twin for the zh-CN channel; empty,
  /// with a line in the log, while that setting is unset.
  std::string server(const std::string& setting, bool chinese) const;
  /// A query pattern with the id, the system, the language, the version and the channel as {0} to
  /// {4}.
  std::string query(std::string_view pattern, std::string_view id) const;
  platform::Stage& stage() const { return *runtime.stage; }

  platform::Runtime& runtime;
  platform::Device device;
  GameInfo info;
  SystemUtil system;
  Screen screen;
  Locale locale;
  Scheduler scheduler;
  LogImpl log_file;
  CodeDomain::Classes linked_classes;
  CodeDomain domain{linked_classes};
  /// A line for the platform log and the log file; a game may replace it.
  std::function<void(std::string_view)> trace2;
};

}  // namespace shell
