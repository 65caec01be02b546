#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The debug socket's wire format: a 16-bit opcode, a 32-bit length and a body, all big-endian.
namespace shell {

inline constexpr std::uint32_t kCommandOpcode = 1;
inline constexpr std::uint32_t kPhotoOpcode = 2;

std::string make_frame(std::uint32_t opcode, std::string_view body);
/// A 16-bit byte count and the text.
std::string utf_string(std::string_view text);

/// Assembles frames from bytes however they are cut.
class FrameReader {
 public:
  enum Pending { OPCODE = 1, LENGTH, BODY };

  /// The commands that these bytes complete. Other and malformed frames are skipped.
  std::vector<std::string> read(std::string_view bytes);
  /// A frame of absurd length was announced: the connection should be closed.
  bool broken() const { return broken_; }

 private:
  void end_field(std::vector<std::string>& commands);

  Pending pending = OPCODE;
  std::uint32_t dataType = kCommandOpcode;
  /// The size of the field being read.
  std::size_t length = 2;
  /// The bytes of the field read so far.
  std::size_t received = 0;
  /// Its start, as much as a command can use.
  std::string buffer;
  bool broken_ = false;
};

}  // namespace shell
