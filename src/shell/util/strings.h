#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

std::string trim(std::string_view text);
/// ASCII letters only.
std::string lower_case(std::string_view text);
std::string upper_case(std::string_view text);
/// The pieces between any of the `separators`' characters; at least one.
std::vector<std::string> split_at_any(std::string_view text, std::string_view separators);
/// The pieces between the occurrences of `separator`; at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Replaces "{0}", "{1}" … in one pass, so that a value is never itself searched.
std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> values);

/// The number that the whole text is, decimal or "0x…", blanks round it allowed. A blank text is 0.
std::optional<double> as_number(std::string_view text);
/// The integer that the text begins with, or 0.
int leading_integer(std::string_view text);

}  // namespace shell
