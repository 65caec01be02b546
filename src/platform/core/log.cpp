/*
 * Makes text printable and hands it to a log sink that the owner can replace. Every line bound for
 * the main sink goes through `write`, which escapes it. The optional error sink is called after
 * that and gets the text as it was passed in, without escapes. Only `script_error` adds to the
 * error count.
 */
#include "platform/core/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/utf8.h"

namespace platform {
namespace {

// Characters that show nothing yet turn or break what follows: C1 controls, format and bidi
// controls, line and paragraph separators.
constexpr std::pair<char32_t, char32_t> kUnseen[] = {
    {0x0080, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
    {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},
    {0x180e, 0x180e},   {0x200b, 0x200f},   {0x2028, 0x202e},   {0x2060, 0x206f},
    {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd},
    {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
};

// Both ends of a range count as inside.
bool unseen(char32_t code_point) {
  return std::ranges::any_of(kUnseen, [code_point](const auto& range) {
    return code_point >= range.first && code_point <= range.second;
  });
}

}  // namespace

// A backslash is escaped too, or a literal "\x0a" in outside text would pass for an escape.
std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = utf8_length_at(text, at);
    // A broken sequence loses only its first byte here, and the scan resumes at the next one: a
    // lone 0xe2 before "A" comes out as "\xe2A", so the good character survives.
    if (length == 0 || (byte < 0x20 && byte != '\t') || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
      ++at;
      continue;
    }
    const char32_t code_point = code_point_at(text, at, length);
    if (byte == '\\') {
      out += "\\\\";
    } else if (!unseen(code_point)) {
      // The whole sequence is copied at once, since its bytes mean nothing apart.
      out += text.substr(at, length);
    } else if (code_point < 0x10000) {
      out += fmt::format("\\u{:04x}", static_cast<unsigned>(code_point));
    } else {
      out += fmt::format("\\U{:08x}", static_cast<unsigned>(code_point));
    }
    at += length;
  }
  return out;
}

Log::Log()
    : sink_([](std::string_view line) {
        // The precision bounds the read, because a string_view need not end in a null.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      }) {}

Log::Log(Sink sink) : sink_(std::move(sink)) {}

void Log::write(std::string_view line) const { sink_(printable(line)); }

void Log::report(std::string_view line) const {
  write(line);
  if (error_sink_) error_sink_(line);
}

// `guard` ends up here for each exception it catches. The count goes up first, so a sink that
// reads it sees this error included. The error sink gets the bare message, without the "script
// error" prefix.
void Log::script_error(std::string_view what) {
  ++script_errors_;
  write(fmt::format("script error: {}", what));
  if (error_sink_) error_sink_(what);
}

}  // namespace platform
