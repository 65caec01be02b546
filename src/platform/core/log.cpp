#include "platform/core/log.h"

#include <fmt/core.h>

#include <cstdio>

namespace platform {
namespace {

bool continues(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t sequence_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  if (lead < 0xc2 || lead > 0xf4) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!continues(text, at + i)) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
      (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f)) {
    return 0;
  }
  return length;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequence_at(text, at);
    if (length == 0 || (byte < 0x20 && byte != '\t') || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
      ++at;
      continue;
    }
    const auto second = static_cast<unsigned char>(text[at + length - 1]);
    if (byte == 0xc2 && second < 0xa0) {
      out += fmt::format("\\u00{:02x}", second);
    } else {
      out += text.substr(at, length);
    }
    at += length;
  }
  return out;
}

Log::Log()
    : sink_([](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      }) {}

Log::Log(Sink sink) : sink_(std::move(sink)) {}

void Log::write(std::string_view line) const { sink_(printable(line)); }

void Log::report(std::string_view line) const {
  write(line);
  if (error_sink_) error_sink_(line);
}

void Log::script_error(std::string_view what) {
  ++script_errors_;
  write(fmt::format("script error: {}", what));
  if (error_sink_) error_sink_(what);
}

}  // namespace platform
