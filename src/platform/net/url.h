#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and `-._~`, so that the text is one value in a URL.
std::string percent_encode(std::string_view text);

/// `name=value&name=value`, percent-encoded: a query or a form's body.
std::string encode_form(const FormFields& fields);

}  // namespace platform
