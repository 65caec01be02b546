/*
 * Converts bytes to UTF-8 through iconv in chunks of 256 bytes, marking what can't be converted
 * and carrying on after it.
 */
#include "platform/device/charset.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "platform/core/error.h"
#include "platform/core/owned.h"

namespace platform {

std::string decode_text(std::string_view bytes, const std::string& charset) {
  iconv_t opened = iconv_open("UTF-8", charset.c_str());
  // iconv_open signals failure with -1, not null, so this must come before `converter` takes
  // ownership.
  if (reinterpret_cast<std::intptr_t>(opened) == -1) {
    throw Error("unknown character set \"" + charset + '"');
  }
  const Owned<void, iconv_close> converter(opened);

  std::string text;
  char* in = const_cast<char*>(bytes.data());
  for (std::size_t in_left = bytes.size(); in_left > 0;) {
    std::array<char, 256> chunk{};
    char* out = chunk.data();
    std::size_t out_left = chunk.size();
    const bool stopped =
        iconv(opened, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1);
    // E2BIG only means that the chunk is full; the next pass goes on with an empty one.
    const bool invalid = stopped && errno != E2BIG;
    text.append(chunk.data(), out);
    if (!invalid || in_left == 0) continue;
    text += "\uFFFD";
    // Skips a single byte, so that decoding can pick up again right after it.
    ++in;
    --in_left;
  }
  return text;
}

}  // namespace platform
