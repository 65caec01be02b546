#pragma once

#include <string_view>

namespace game {

/// Whether `part` stands anywhere in `text`.
constexpr bool holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The number in `count` characters from `first` on, or in as many as there are; 0 when they are
/// not all digits.
constexpr int digit_field(std::string_view text, std::size_t first, std::size_t count) {
  if (first >= text.size()) return 0;
  int value = 0;
  for (const char digit : text.substr(first, count)) {
    if (digit < '0' || digit > '9') return 0;
    value = value * 10 + (digit - '0');
  }
  return value;
}

}  // namespace game
