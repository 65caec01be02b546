#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/log.h"

namespace platform {

/// Integers, flags and texts by key, kept in one JSON file. Changes reach the disk on `flush` only.
class Store {
 public:
  /// A file that can't be read is logged and set aside, and the store starts empty.
  Store(Log& log, std::filesystem::path file);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  bool empty() const { return values_.empty(); }
  bool has(std::string_view key) const { return values_.contains(key); }

  /// Nothing when the key is missing or holds another type.
  std::optional<int> get_int(std::string_view key) const;
  std::optional<bool> get_flag(std::string_view key) const;
  std::optional<std::string> get_text(std::string_view key) const;

  void set_int(std::string_view key, int value);
  void set_flag(std::string_view key, bool value);
  void set_text(std::string_view key, std::string_view value);

  /// Replaces the file atomically; free when nothing changed. A failure is logged and gives false,
  /// and the values stay in memory for the next flush.
  bool flush();

 private:
  using Value = std::variant<int, bool, std::string>;

  template <typename T>
  std::optional<T> get(std::string_view key) const;
  void set(std::string_view key, Value value);
  void load();
  void set_aside();

  Log& log_;
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool unreadable_file_in_place_ = false;
};

}  // namespace platform
