#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The length of the well-formed UTF-8 sequence at `at`, or 0 for a broken one: a stray or
/// missing continuation byte, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t utf8_length_at(std::string_view text, std::size_t at);

/// The code point of the well-formed sequence of `length` bytes at `at`.
char32_t code_point_at(std::string_view text, std::size_t at, std::size_t length);

void append_utf8(std::string& text, char32_t code_point);

}  // namespace platform
