/*
 * Percent-encodes text byte by byte and joins encoded pairs into a form, so that a `&` or `=`
 * inside a value can't split it.
 */
#include "platform/net/url.h"

#include <fmt/core.h>

namespace platform {

std::string percent_encode(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // The cast keeps bytes above 127 from becoming negative where `char` is signed: "é" in UTF-8
      // gives `%C3%A9`. A space gives `%20`, not `+`.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string encode_form(const FormFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += percent_encode(name) + '=' + percent_encode(value);
  }
  return encoded;
}

}  // namespace platform
