#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Whether it begins with "http://" or "https://", in lower case.
inline bool is_web_address(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

/// Escapes every byte but letters, digits and `-._~`, so that the text is one value in a URL.
std::string percent_encode(std::string_view text);

/// `name=value&name=value`, percent-encoded: a query or a form's body.
std::string encode_form(const FormFields& fields);

}  // namespace platform
