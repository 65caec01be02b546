/*
 * Builds the state that the shell's services share, with helpers for logging, failing and
 * addressing servers. The members depend on their declared order, since later ones read the device
 * and system that earlier ones set up.
 */
#include "shell/context.h"

#include "platform/net/url.h"
#include "shell/util/strings.h"

namespace shell {

// phone has been moved from once device exists, so the other initialisers read device.
Context::Context(platform::Runtime& services, platform::Device phone)
    : runtime(services),
      device(std::move(phone)),
      info{.language = device.system.language, .AD_ID = runtime.settings.get("ad_id")},
      system(device.system, *runtime.stage),
      locale(runtime.log, device.system.language),
      scheduler(runtime),
      log_file(runtime.log, system.is_windows() ? runtime.app_dir : runtime.storage.data_dir(),
               system.is_windows()),
      trace2([this](std::string_view line) {
        trace(line);
        log_file.log(line);
      }) {}

void Context::debug(const std::string& message) const {
  device.dialogs->alert("alert", message, {"OK"});
  trace(message);
}

void Context::fail(const std::string& message) {
  trace2("cannot start: " + message);
  runtime.lifecycle.exit_code = 1;
}

// With chinese set, "statistics_server" is looked up as "statistics_server_cn", with no fallback
// to the plain key.
std::string Context::server(const std::string& setting, bool chinese) const {
  const std::string key = chinese ? setting + "_cn" : setting;
  const std::string host = runtime.settings.get(key);
  if (host.empty()) trace(key + " is not set: no request");
  return host.empty() ? "" : "http://" + host;
}

std::string Context::query(std::string_view pattern, std::string_view id) const {
  using platform::percent_encode;
  // Encoding each value keeps a character such as & in it from splitting the query.
  return substitute(
      pattern,
      {percent_encode(id), percent_encode(device.system.os), percent_encode(device.system.language),
       percent_encode(device.system.version_number), percent_encode(info.pubChannel)});
}

}  // namespace shell
