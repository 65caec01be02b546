#include "shell/util/reader.h"

#include "platform/device/charset.h"
#include "platform/storage/files.h"

namespace shell {

std::optional<Reader> Reader::open(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  return Reader(platform::read_file(file));
}

std::string Reader::readLine() {
  const std::size_t first = position_;
  const std::size_t terminator = bytes_.find_first_of("\r\n", first);
  position_ = terminator == std::string::npos ? bytes_.size() : terminator + 1;
  return platform::decode_text(std::string_view(bytes_).substr(first, position_ - first), charset_);
}

}  // namespace shell
