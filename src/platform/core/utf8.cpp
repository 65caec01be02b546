/*
 * Checks, decodes and writes single UTF-8 sequences. `code_point_at` trusts the length it is
 * given, so callers take it from `utf8_length_at` first and handle 0 themselves.
 */
#include "platform/core/utf8.h"

namespace platform {
namespace {

unsigned char byte_at(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

// The bounds test comes first, so a sequence cut off by the end of the text counts as broken.
bool continues(std::string_view text, std::size_t at) {
  return at < text.size() && (byte_at(text, at) & 0xc0) == 0x80;
}

}  // namespace

// `at` must lie inside the text, as the lead byte is read unchecked.
std::size_t utf8_length_at(std::string_view text, std::size_t at) {
  const unsigned char lead = byte_at(text, at);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  // 0x80 to 0xbf are stray continuation bytes, 0xc0 and 0xc1 could only start overlong forms, and
  // leads above 0xf4 pass U+10FFFF.
  if (lead < 0xc2 || lead > 0xf4) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!continues(text, at + i)) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  const unsigned char second = byte_at(text, at + 1);
  if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
      (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f)) {
    return 0;
  }
  return length;
}

char32_t code_point_at(std::string_view text, std::size_t at, std::size_t length) {
  // Indexed by length: the payload bits of the lead byte. For e2 82 ac, 0x02 grows to 0x82 and
  // then to 0x20ac.
  constexpr unsigned char kLeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
  char32_t code_point = byte_at(text, at) & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i)
    code_point = code_point << 6 | (byte_at(text, at + i) & 0x3f);
  return code_point;
}

// Doesn't check the code point; a surrogate would come out as three bytes that `utf8_length_at`
// rejects.
void append_utf8(std::string& text, char32_t code_point) {
  const auto put = [&text](unsigned value) { text += static_cast<char>(value); };
  if (code_point < 0x80) return put(code_point);
  if (code_point < 0x800) {
    put(0xc0 | code_point >> 6);
  } else if (code_point < 0x10000) {
    put(0xe0 | code_point >> 12);
    put(0x80 | (code_point >> 6 & 0x3f));
  } else {
    put(0xf0 | code_point >> 18);
    put(0x80 | (code_point >> 12 & 0x3f));
    put(0x80 | (code_point >> 6 & 0x3f));
  }
  // The last six bits end every form longer than one byte.
  put(0x80 | (code_point & 0x3f));
}

}  // namespace platform
