#include "platform/storage/store.h"

#include <fmt/core.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/error.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Nothing for what a store does not hold.
template <typename Value>
std::optional<Value> value_of(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string() && json.get_ref<const std::string&>().size() <= Store::kLongestText) {
    return json.get<std::string>();
  }
  if (json.is_number_unsigned() && json.get<std::uint64_t>() <= INT_MAX) return json.get<int>();
  if (json.is_number_integer() && !json.is_number_unsigned() &&
      json.get<std::int64_t>() >= INT_MIN && json.get<std::int64_t>() <= INT_MAX) {
    return json.get<int>();
  }
  return std::nullopt;
}

/// The first few, quoted; the log escapes what they hold, since the file may be anyone's.
std::string listed(const std::vector<std::string>& keys) {
  constexpr std::size_t kShown = 5, kLongestShown = 40;
  std::string list;
  for (std::size_t index = 0; index < std::min(keys.size(), kShown); ++index) {
    list += fmt::format(R"({}"{}")", index ? ", " : "", keys[index].substr(0, kLongestShown));
  }
  if (keys.size() > kShown) list += fmt::format(" and {} more", keys.size() - kShown);
  return list;
}

}  // namespace

Store::Store(Log& log, fs::path file) : log_(log), file_(std::move(file)) {
  std::optional<std::string> bytes;
  try {
    bytes = read_plain_file(file_, kLargestFile);
  } catch (const NotAllowed& error) {
    kept_from_writing_ = error.what();
    log_.report(fmt::format("{}; it is left as it is, and nothing is saved to it", error.what()));
    return;
  } catch (const Error& error) {
    set_aside(error.what());
  }
  if (bytes) load(*bytes);
}

Store::~Store() {
  if (failed_ && kept_from_writing_.empty()) flush();
}

void Store::load(const std::string& bytes) {
  // Nothing below the top level is kept, so no nesting builds anything; and every flush writes
  // every key, so a file of countless small ones would make each slow.
  std::size_t keys = 0;
  const auto top_level = [&](int depth, Json::parse_event_t event, Json&) {
    if (depth == 1 && event == Json::parse_event_t::key && ++keys > kMostKeys) {
      throw Error(
          fmt::format("{} holds more than the {} keys that it may", file_.string(), kMostKeys));
    }
    return depth < 2;
  };
  Json json;
  try {
    json = Json::parse(bytes, top_level, false);
  } catch (const Error& error) {
    return set_aside(error.what());
  }
  if (!json.is_object()) return set_aside(fmt::format("{} holds no JSON object", file_.string()));
  std::vector<std::string> left_out;
  for (const auto& [key, value] : json.items()) {
    const auto kept = key.size() <= kLongestKey ? value_of<Value>(value) : std::nullopt;
    if (kept) {
      values_[key] = *kept;
    } else {
      left_out.push_back(key);
    }
  }
  if (left_out.empty()) {
    as_read_ = bytes;
    return;
  }

  keep_a_copy(bytes, fmt::format("{}: left out {}, which held no integer, flag or short text",
                                 file_.string(), listed(left_out)));
}

// The next flush writes over the file, so what it held goes aside first.
void Store::keep_a_copy(const std::string& bytes, std::string_view cause) {
  const fs::path copy = free_name_aside();
  try {
    write_file_atomically(copy, bytes);
    log_.report(fmt::format("{}; the file as it was is kept as {}", cause, copy.string()));
  } catch (const Error& error) {
    kept_from_writing_ = error.what();
    log_.report(fmt::format("{}; the file is not written over: {}", cause, error.what()));
  }
}

fs::path Store::free_name_aside() const {
  std::error_code error;
  fs::path aside = file_.string() + ".unreadable";
  for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy) {
    aside = fmt::format("{}.unreadable-{}", file_.string(), copy);
  }
  return aside;
}

void Store::set_aside(std::string_view cause) {
  std::error_code error;
  const fs::path aside = free_name_aside();
  fs::rename(file_, aside, error);
  if (error) kept_from_writing_ = fmt::format("it could not be set aside: {}", error.message());
  log_.report(error ? fmt::format("{}, and it cannot be set aside: {}; it is not written over",
                                  cause, error.message())
                    : fmt::format("{}; it is kept as {}, and the store starts empty", cause,
                                  aside.string()));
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
  // A value of another type can only have come from an edited file.
  if (found != values_.end() && found->second.index() != value.index() && !as_read_.empty()) {
    retyped_.emplace_back(key);
  }
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

void Store::set_int(std::string_view key, int value) { set(key, value); }

void Store::set_flag(std::string_view key, bool value) { set(key, value); }

void Store::set_text(std::string_view key, std::string_view value) { set(key, std::string(value)); }

// What the next start could not read is not written. Laid out for reading when that leaves it
// small enough.
std::string Store::text() const {
  if (values_.size() > kMostKeys) {
    throw Error(fmt::format("it would hold more than the {} keys that it may", kMostKeys));
  }
  Json json = Json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  for (const int indent : {2, -1}) {
    std::string text = json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
    if (text.size() <= kLargestFile) return text;
  }
  throw Error(fmt::format("it would be above the {} bytes that it may be", kLargestFile));
}

bool Store::flush() {
  if (!changed_) return true;
  try {
    if (!retyped_.empty()) {
      keep_a_copy(as_read_, fmt::format("{}: {} held a value of another type", file_.string(),
                                        listed(retyped_)));
      retyped_.clear();
    }
    if (!kept_from_writing_.empty()) throw Error(kept_from_writing_);
    write_file_atomically(file_, text());
  } catch (const Error& error) {
    log_.report(fmt::format("store {} not saved: {}", file_.string(), error.what()));
    failed_ = true;
    return false;
  }
  as_read_.clear();
  changed_ = failed_ = false;
  return true;
}

}  // namespace platform
