/*
 * Makes the address for an id's advert configuration and reads the JSON reply into an error code
 * and entries.
 */
#include "shell/ad/ad_config.h"

#include "shell/util/reply.h"

namespace shell {
namespace {

constexpr double kCompletionDelayMs = 500;

AdEntry read_entry(const nlohmann::json& entry) {
  const std::string size = text_at(entry, "bannerType");
  return {.adtype = text_at(entry, "adtype"),
          .bannerKey = text_at(entry, "bannerKey"),
          .bannerPercent = integer_at(entry, "bannerPercent"),
          .bannerType = size.empty() ? "BANNER" : size,
          .interstitialKey = text_at(entry, "interstitialKey"),
          .interstitialPercent = leading_integer(text_at(entry, "interstitialPercent"))};
}

}  // namespace

std::string AdConfig::url_for(const Context& context, std::string_view id) {
  // The same language test picks Baidu in `AdManager::configure`, so server and network go
  // together.
  const std::string server = context.server("ad_server", context.device.system.language == "zh-CN");
  return server.empty() ? ""
                        : server + context.query("/ad/get-app-ad.php?i={0}&o={1}&l={2}&v={3}", id);
}

void AdConfig::build() {
  const nlohmann::json reply = parse_reply(data);
  errorCode = integer_at(reply, "errorCode");
  // Without a list `result` stays absent and `AdManager::configure` stops there; an empty list
  // still counts as a result.
  if (const auto list = reply.find("result"); list != reply.end() && list->is_array()) {
    result.emplace();
    for (const auto& entry : *list) result->push_back(read_entry(entry));
  }
  // `finish` is put off by half a second, when the fields above are already filled.
  context_.scheduler.setTimeout(kCompletionDelayMs, while_alive([this] { finish(); }));
}

}  // namespace shell
