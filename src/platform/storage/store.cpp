#include "platform/storage/store.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Store::Store(Log& log, fs::path file) : log_(log), file_(std::move(file)) {
  std::error_code ignored;
  if (fs::status(file_, ignored).type() == fs::file_type::not_found) return;
  try {
    load();
  } catch (const Error& error) {
    values_.clear();
    log_.write(fmt::format("unreadable store {}: {}", file_.string(), error.what()));
    set_aside();
  }
}

void Store::load() {
  const Json json = Json::parse(read_file(file_), nullptr, false);
  if (!json.is_object()) throw Error("it is not a JSON object");
  for (const auto& [key, value] : json.items()) {
    if (value.is_boolean()) {
      values_[key] = value.get<bool>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      values_[key] = value.get<int>();
    } else {
      throw Error(fmt::format("\"{}\" is no integer, flag or text", key));
    }
  }
}

void Store::set_aside() {
  std::error_code error;
  fs::path aside = file_.string() + ".unreadable";
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = fmt::format("{}.unreadable-{}", file_.string(), copy);
  }
  fs::rename(file_, aside, error);
  unreadable_file_in_place_ = static_cast<bool>(error);
  log_.write(error ? fmt::format("cannot set {} aside: {}", file_.string(), error.message())
                   : fmt::format("it is kept as {}", aside.string()));
}

template <typename T>
std::optional<T> Store::get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

std::optional<int> Store::get_int(std::string_view key) const { return get<int>(key); }

std::optional<bool> Store::get_flag(std::string_view key) const { return get<bool>(key); }

std::optional<std::string> Store::get_text(std::string_view key) const {
  return get<std::string>(key);
}

void Store::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

void Store::set_int(std::string_view key, int value) { set(key, value); }

void Store::set_flag(std::string_view key, bool value) { set(key, value); }

void Store::set_text(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool Store::flush() {
  if (!changed_) return true;
  Json json = Json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  try {
    if (unreadable_file_in_place_) throw Error("its unreadable file could not be set aside");
    write_file_atomically(file_, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  } catch (const Error& error) {
    log_.write(fmt::format("store {} not saved: {}", file_.string(), error.what()));
    return false;
  }
  changed_ = false;
  return true;
}

}  // namespace platform
