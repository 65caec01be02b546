/*
 * Reads the user's language from the locale variables and formats the local date.
 */
#include "platform/device/system_info.h"

#include <array>
#include <cstdlib>
#include <ctime>

namespace platform {

SystemInfo read_system_info() {
  SystemInfo info{.version_number = TUNDRAFOX_VERSION};
  // In POSIX order of precedence; an empty variable counts as unset, and "en" stays if none is
  // set.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    info.language = language_of(locale);
    break;
  }
  return info;
}

std::string language_of(std::string_view locale) {
  if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return "zh-TW";
  // "de_DE.UTF-8" gives "de"; without a separator the whole name is kept.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language == "zh") return "zh-CN";
  return language == "C" || language == "POSIX" ? "en" : std::string(language);
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 16> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
  return text.data();
}

}  // namespace platform
