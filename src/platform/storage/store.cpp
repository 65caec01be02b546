#include "platform/storage/store.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "platform/storage/flat_object.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using Value = std::variant<int, bool, std::string>;

/// Nothing for what a store does not hold.
std::optional<Value> value_of(const FlatMember& member) {
  if (member.key.size() > Store::kLongestKey) return std::nullopt;
  if (const auto* flag = std::get_if<bool>(&member.value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&member.value)) {
    if (text->size() <= Store::kLongestText) return *text;
  }
  if (const auto* integer = std::get_if<std::int64_t>(&member.value)) {
    if (*integer >= INT_MIN && *integer <= INT_MAX) return static_cast<int>(*integer);
  }
  return std::nullopt;
}

void add_once(std::vector<std::string>& list, std::string_view item) {
  if (std::ranges::find(list, item) == list.end()) list.emplace_back(item);
}

std::string dumped(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A file written without layout: its braces and final line break, less the comma that the last
/// key lacks.
constexpr std::size_t kObjectBytes = 2;

/// What a key and its value take in a file written without layout, the comma after it included.
std::size_t compact_size(const std::string& key, const Value& value) {
  const std::size_t value_size =
      std::visit([](const auto& held) { return dumped(Json(held)).size(); }, value);
  return dumped(Json(key)).size() + 1 + value_size + 1;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : std::string(between)) + part;
  return text;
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

std::string Store::Damage::told() const {
  std::vector<std::string> causes;
  if (!left_out.empty()) {
    causes.push_back(
        fmt::format("left out {}, which held no integer, flag or short text", listed(left_out)));
  }
  if (!unreadable.empty()) {
    causes.push_back(fmt::format("left out {}, which could not be read ({})", listed(unreadable),
                                 joined(why_unreadable, ", ")));
  }
  if (!twice.empty()) {
    causes.push_back(fmt::format(
        "{} stood twice, and the higher progress or the later setting is kept", listed(twice)));
  }
  return joined(causes, "; ");
}

Store::Store(Log& log, fs::path file, Keys keys)
    : log_(log), file_(std::move(file)), keys_(std::move(keys)) {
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

// Nothing below the top level is kept; and every flush writes every key, so a file of countless
// small ones would make each slow.
void Store::load(const std::string& bytes) {
  std::vector<FlatMember> members;
  try {
    members = read_flat_object(bytes, kMostKeys);
  } catch (const Error& error) {
    return set_aside(fmt::format("{} {}", file_.string(), error.what()));
  }
  Damage damage;
  std::set<std::string_view> seen;
  for (const FlatMember& member : members) {
    if (!seen.insert(member.key).second) add_once(damage.twice, member.key);
    take(member, damage);
  }
  const std::string told = damage.told();
  if (told.empty()) {
    as_read_ = bytes;
    return;
  }
  keep_a_copy(bytes, fmt::format("{}: {}", file_.string(), told));
}

void Store::take(const FlatMember& member, Damage& damage) {
  if (const auto* broken = std::get_if<FlatMember::Damaged>(&member.value)) {
    damage.unreadable.push_back(member.key);
    add_once(damage.why_unreadable, broken->cause);
  } else if (auto kept = value_of(member)) {
    const auto [place, fresh] = values_.try_emplace(member.key, *kept);
    if (!fresh) place->second = better(member.key, std::move(place->second), std::move(*kept));
  } else {
    damage.left_out.push_back(member.key);
  }
}

Store::Value Store::better(std::string_view key, Value earlier, Value later) const {
  if (keys_.progress && keys_.progress(key)) {
    const int* first = std::get_if<int>(&earlier);
    const int* second = std::get_if<int>(&later);
    if (first && (!second || *first > *second)) return earlier;
  }
  return later;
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
  if (!set_here_.contains(key)) set_here_.emplace(key);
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

bool Store::owns(std::string_view key) const {
  return (keys_.known && keys_.known(key)) || set_here_.contains(key);
}

// A save that was read stays savable once the owner adds its own keys or lengthens its values:
// others make room, the last first. In vain when the owner's alone would not fit.
std::vector<std::string> Store::make_room() {
  std::vector<std::string> dropped;
  std::size_t keys = 0, bytes = kObjectBytes, own_keys = 0, own_bytes = kObjectBytes;
  for (const auto& [key, value] : values_) {
    const std::size_t size = compact_size(key, value);
    ++keys;
    bytes += size;
    if (owns(key)) ++own_keys, own_bytes += size;
  }
  const auto fits = [](std::size_t count, std::size_t size) {
    return count <= kMostKeys && size <= kLargestFile;
  };
  if (!fits(own_keys, own_bytes)) return dropped;
  for (auto place = values_.end(); !fits(keys, bytes) && place != values_.begin();) {
    --place;
    if (owns(place->first)) continue;
    --keys;
    bytes -= compact_size(place->first, place->second);
    dropped.push_back(place->first);
    place = values_.erase(place);
  }
  return dropped;
}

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

// Before a flush writes over what the file holds. What was read and already copied aside, or
// never there, needs no copy.
void Store::keep_what_is_on_disk(std::string_view cause) {
  if (!as_read_.empty()) return keep_a_copy(std::exchange(as_read_, {}), cause);
  std::optional<std::string> bytes;
  try {
    if (written_) bytes = read_plain_file(file_, kLargestFile);
  } catch (const Error& error) {
    kept_from_writing_ = error.what();
  }
  if (bytes) return keep_a_copy(*bytes, cause);
  log_.report(cause);
}

// What the file holds that this flush retypes or drops: told, and kept aside first.
std::string Store::what_goes() {
  std::vector<std::string> causes;
  if (!retyped_.empty()) {
    causes.push_back(fmt::format("{} held a value of another type", listed(retyped_)));
    retyped_.clear();
  }
  if (const auto dropped = make_room(); !dropped.empty()) {
    causes.push_back(
        fmt::format("left out {}, which it does not know, to keep within the {} keys and {} bytes",
                    listed(dropped), kMostKeys, kLargestFile));
  }
  return causes.empty() ? "" : fmt::format("{}: {}", file_.string(), joined(causes, "; "));
}

bool Store::flush() {
  if (!changed_) return true;
  try {
    if (const std::string goes = what_goes(); !goes.empty()) keep_what_is_on_disk(goes);
    if (!kept_from_writing_.empty()) throw Error(kept_from_writing_);
    write_file_atomically(file_, text());
  } catch (const Error& error) {
    log_.report(fmt::format("store {} not saved: {}", file_.string(), error.what()));
    failed_ = true;
    return false;
  }
  as_read_.clear();
  written_ = true;
  changed_ = failed_ = false;
  return true;
}

}  // namespace platform
