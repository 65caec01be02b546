#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "shell/util/strings.h"

/// Reading the JSON replies of the publisher's servers, which may write a number as a text.
namespace shell {

/// Throws unless the text is a JSON object.
inline nlohmann::json parse_reply(const std::string& text) {
  nlohmann::json reply = nlohmann::json::parse(text);
  if (!reply.is_object()) throw platform::Error("the reply is not a JSON object");
  return reply;
}

/// Empty when the key is missing, or holds neither a text nor a number.
inline std::string text_at(const nlohmann::json& object, const char* key) {
  const auto value = object.find(key);
  if (value == object.end()) return {};
  return value->is_string() ? value->get<std::string>() : value->is_number() ? value->dump() : "";
}

/// 0 when it is no number.
inline int integer_at(const nlohmann::json& object, const char* key) {
  return platform::to_int(as_number(text_at(object, key)).value_or(0));
}

}  // namespace shell
