/*
 * Trims, recases, splits, fills in and reads text without regard to locale. Both splitters share
 * one loop and differ in how they find a separator, and the number readers build on `trim`.
 */
#include "shell/util/strings.h"

#include <algorithm>
#include <charconv>

#include "platform/core/numbers.h"

namespace shell {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::string_view kDigits = "0123456789";

std::string shift_letters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& letter : shifted) {
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return shifted;
}

// `find` gives the place of the next separator in what is left of the text. Adjacent separators
// give empty pieces: "a,,b" becomes "a", "" and "b". A size of 0 skips the loop, which would
// otherwise find an empty separator at 0 for ever.
template <typename Find>
std::vector<std::string> pieces(std::string_view text, std::size_t separator_size, Find find) {
  std::vector<std::string> found;
  for (std::size_t end = 0; separator_size > 0 && (end = find(text)) != std::string_view::npos;) {
    found.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator_size);
  }
  found.emplace_back(text);
  return found;
}

}  // namespace

std::string trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string lower_case(std::string_view text) { return shift_letters(text, 'A', 'a'); }
std::string upper_case(std::string_view text) { return shift_letters(text, 'a', 'A'); }

std::vector<std::string> split_at_any(std::string_view text, std::string_view separators) {
  return pieces(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  return pieces(text, separator.size(),
                [&](std::string_view rest) { return rest.find(separator); });
}

std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marked = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    // One digit only, so at most ten values can be reached. With two values, "{7}" is copied as it
    // stands; a non-digit gives `npos`, which lies past the values too.
    const std::size_t index = marked ? kDigits.find(pattern[i + 1]) : values.size();
    if (index < values.size()) {
      text += std::data(values)[index];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

// " -0x1F " loses its blanks, sign and prefix, then "1f" is read as 31 and returned as -31.
std::optional<double> as_number(std::string_view text) {
  const std::string trimmed = lower_case(trim(text));
  if (trimmed.empty()) return 0;
  std::string_view digits = trimmed;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  const bool hexadecimal = digits.starts_with("0x");
  if (hexadecimal) digits.remove_prefix(2);
  // from_chars alone would also take "nan", "inf" and a second sign.
  const std::string_view allowed = hexadecimal ? "0123456789abcdef" : "0123456789.e+-";
  if (digits.find_first_not_of(allowed) != std::string_view::npos || digits.starts_with('-'))
    return {};

  double number = 0;
  const char* end = digits.data() + digits.size();
  const auto read =
      std::from_chars(digits.data(), end, number,
                      hexadecimal ? std::chars_format::hex : std::chars_format::general);
  // A partial read is refused: "1.2.3" stops after "1.2". So are a lone sign and a number too
  // large for a double.
  if (read.ec != std::errc() || read.ptr != end) return {};
  return negative ? -number : number;
}

int leading_integer(std::string_view text) {
  const std::string trimmed = trim(text);
  const std::size_t sign = trimmed.starts_with('-') || trimmed.starts_with('+') ? 1 : 0;
  // "12px" is cut to "12", and "-7.9" to "-7". "abc" leaves a blank text and "-" a lone sign; both
  // give 0.
  return platform::to_int(
      as_number(trimmed.substr(0, trimmed.find_first_not_of(kDigits, sign))).value_or(0));
}

}  // namespace shell
