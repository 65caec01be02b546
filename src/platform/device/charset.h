#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Bytes in a character set ("gb2312", "utf-8") as UTF-8. What isn't valid there becomes U+FFFD.
/// Throws Error for an unknown set.
std::string decode_text(std::string_view bytes, const std::string& charset);

}  // namespace platform
