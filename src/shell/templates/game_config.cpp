#include "shell/templates/game_config.h"

#include "platform/core/deferred.h"
#include "shell/util/strings.h"

namespace shell {

using platform::Deferred;

std::vector<std::string> GameConfig::paths_in(std::string_view text) {
  std::vector<std::string> paths;
  for (const std::string& line : split_at_any(text, "\r\n")) {
    if (trim(line).starts_with('#')) continue;
    for (const std::string& piece : split(line, ",")) {
      if (!trim(piece).empty()) paths.push_back(trim(piece));
    }
  }
  return paths;
}

void GameConfig::build() {
  Deferred chain = Deferred::resolved();
  for (const std::string& listed : paths_in(data)) {
    chain = chain.then([&resources = resources_, listed] {
      const Deferred step;
      const auto go_on = [step](Res&) { step.resolve(); };
      resources.getResAsync(listed, go_on, {.onFailure = go_on});
      return step;
    });
  }
  chain.when_resolved(while_alive([this] { finish(); }));
}

}  // namespace shell
