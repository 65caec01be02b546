/*
 * Builds frames of a two-byte opcode, a four-byte body length and the body, and takes them apart
 * again from a stream. The reader goes through the three fields in turn and keeps its progress
 * between calls, so a frame may span several reads and one read may hold several frames.
 */
#include "shell/net/frame_reader.h"

namespace shell {
namespace {

constexpr std::size_t kLongestBody = 1 << 20;
// A command is the body's first string; the rest is skipped unkept.
constexpr std::size_t kKeptBody = 2 + 0xffff;

std::string big_endian(std::size_t number, int size) {
  std::string bytes;
  for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(number >> 8 * i & 0xff);
  return bytes;
}

std::uint32_t number_in(std::string_view bytes) {
  std::uint32_t number = 0;
  for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

std::optional<std::string> leading_string(std::string_view body) {
  if (body.size() < 2) return std::nullopt;
  const std::size_t size = number_in(body.substr(0, 2));
  if (size > body.size() - 2) return std::nullopt;
  return std::string(body.substr(2, size));
}

}  // namespace

std::string make_frame(std::uint32_t opcode, std::string_view body) {
  return big_endian(opcode, 2) + big_endian(body.size(), 4) + std::string(body);
}

std::string utf_string(std::string_view text) {
  return big_endian(text.size(), 2) + std::string(text);
}

std::vector<std::string> FrameReader::read(std::string_view bytes) {
  std::vector<std::string> commands;
  while (!broken_) {
    const std::string_view taken = bytes.substr(0, length - received);
    // Bytes past kKeptBody are dropped but still counted in received, so the field ends at the
    // right place. The min keeps the subtraction from wrapping.
    buffer += taken.substr(0, kKeptBody - std::min(buffer.size(), kKeptBody));
    received += taken.size();
    bytes.remove_prefix(taken.size());
    // A body of length 0 passes this test at once, and its frame ends with no command.
    if (received < length) break;
    end_field(commands);
    buffer.clear();
    received = 0;
  }
  return commands;
}

void FrameReader::end_field(std::vector<std::string>& commands) {
  if (pending == OPCODE) {
    dataType = number_in(buffer);
    pending = LENGTH;
    length = 4;
  } else if (pending == LENGTH) {
    pending = BODY;
    length = number_in(buffer);
    // An oversized length stops the reader for good: later calls return nothing, though commands
    // already completed in this call are still returned.
    broken_ = length > kLongestBody;
  } else {
    if (auto command = leading_string(buffer); command && dataType == kCommandOpcode) {
      commands.push_back(std::move(*command));
    }
    pending = OPCODE;
    length = 2;
  }
}

}  // namespace shell
