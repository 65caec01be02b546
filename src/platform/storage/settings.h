#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The `key=value` lines of a settings file. Blanks round keys and values, empty lines and lines
/// that start with `#` are ignored; the last line of a key wins.
class Settings {
 public:
  Settings() = default;
  /// A missing file holds no settings. Any other kind of line is an `Error` that names it.
  explicit Settings(const std::filesystem::path& file);
  /// The same from the text of a file; `name` names it in the error.
  Settings(std::string_view text, std::string_view name);

  std::string get(std::string_view key, std::string_view fallback = {}) const;
  /// For this run only.
  void set(std::string_view key, std::string_view value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
