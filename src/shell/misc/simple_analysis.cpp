/*
 * Keeps start counters in a local store and reports them by HTTP. A start is counted and flushed
 * before the request goes out, so one that gets no server or reply still counts in the next
 * report.
 */
#include "shell/misc/simple_analysis.h"

#include "platform/core/numbers.h"
#include "shell/util/strings.h"

namespace shell {

void SimpleAnalysis::setAnalytics(const std::string& id, const std::string& suffix) {
  APP_ID = id;
  const bool chinese = context_.system.is_chinese();
  // Stores on devices already have these names, the one with a dot and the other without.
  SO = &context_.runtime.storage.open((chinese ? "com.ostra." : "com.lumo") + suffix + id);
  count_start();

  const std::string server = context_.server("statistics_server", chinese);
  if (server.empty()) return;
  request_ =
      context_.runtime.http->post(server + "/ad/analysis.php",
                                  {{"appID", APP_ID},
                                   {"newUser", newUser() ? "true" : "false"},
                                   {"cachePlayTimes", std::to_string(counter("cachePlayTimes"))}},
                                  std::bind_front(&SimpleAnalysis::hear, this));
}

void SimpleAnalysis::count_start() {
  // Read before newUser is written below, since writing makes the key exist.
  const bool first = !SO->has("newUser");
  for (const auto key : {"cachePlayTimes", "playTimes"}) {
    // Adding 1.0 does the sum in double, where the largest int cannot overflow.
    SO->set_int(key, first ? 1 : platform::to_int(counter(key) + 1.0));
  }
  SO->set_flag("newUser", first);
  SO->flush();
}

void SimpleAnalysis::hear(const platform::HttpResponse& reply) {
  if (!reply.ok()) return context_.trace("统计发送失败：" + reply.error);
  constexpr std::size_t kLongestLogged = 200;
  context_.trace("统计发送成功：" + reply.body.substr(0, kLongestLogged));
  // Only a positive number acknowledges. After three unacknowledged starts cachePlayTimes is 3; a
  // reply of "1" clears it, and the next start sends 1.
  if (as_number(reply.body).value_or(0) <= 0) return;
  SO->set_flag("newUser", false);
  SO->set_int("cachePlayTimes", 0);
  SO->flush();
}

}  // namespace shell
