#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SystemInfo {
  std::string os = "Linux";
  /// "en", "de" …, and with a region only for Chinese: "zh-CN", "zh-TW".
  std::string language = "en";
  /// The platform's code, a blank and its version.
  std::string runtime_version = "LNX 1,0";
  /// The application's version number.
  std::string version_number;
};

/// Takes the language from the locale variables of the environment.
SystemInfo read_system_info();
/// The language code of a locale name such as "zh_CN.UTF-8".
std::string language_of(std::string_view locale);

/// Today in local time, as "yyyy-MM-dd".
std::string today();

}  // namespace platform
