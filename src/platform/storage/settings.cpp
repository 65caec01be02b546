/*
 * Parses settings text line by line into a map and answers lookups from it. The constructor that
 * takes a path reads the whole file and passes its text to the other constructor, whose result
 * replaces the object.
 */
#include "platform/storage/settings.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

std::string_view trimmed(std::string_view text) {
  // `std::getline` removes the `\n` only, so the `\r` of a CRLF line has to go here.
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Settings::Settings(const std::filesystem::path& file) {
  std::error_code ignored;
  // Only a file known to be absent counts as empty; after any other failure of `status`,
  // `read_file` gets to report the cause.
  if (status(file, ignored).type() == std::filesystem::file_type::not_found) return;
  *this = Settings(read_file(file), file.string());
}

Settings::Settings(std::string_view text, std::string_view name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(lines, raw);) {
    ++number;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.starts_with('#')) continue;
    // The first '=' splits, so `a=b=c` sets `a` to `b=c`.
    const auto equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos) {
      throw Error(fmt::format("{}:{}: expected key=value", name, number));
    }
    set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
  }
}

std::string Settings::get(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::set(std::string_view key, std::string_view value) {
  values_[std::string(key)] = value;
}

}  // namespace platform
