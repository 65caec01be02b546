#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "shell/util/reader.h"

namespace shell {

/// The lines "key, separator, value" of a text. Comments and malformed lines are skipped.
struct Properties {
  using Values = std::map<std::string, std::string, std::less<>>;

  Properties() = default;
  Properties(Reader reader, std::string_view separator);

  /// From bytes, a file (always UTF-8; empty when missing), or a path in the application
  /// directory. The keys that `output` already has are also copied into it.
  static Properties readFile(Reader bytes, std::string_view separator = " ",
                             Values* output = nullptr);
  static Properties readFile(const std::filesystem::path& file, std::string_view separator = " ",
                             Values* output = nullptr);
  static Properties readFile(const std::filesystem::path& app_dir, std::string_view path,
                             std::string_view separator, Values* output = nullptr);

  std::string toString() const;

  Values values;
};

}  // namespace shell
