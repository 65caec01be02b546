#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/log.h"

namespace platform {

/// Integers, flags and texts by key, kept in one JSON file. Changes reach the disk on `flush` only.
///
/// What the file holds is never lost, and problems with it are reported. A file that is no JSON
/// object, is too large, holds too many keys, or is no plain file is set aside and the store starts
/// empty; a key that holds anything else than an integer, a flag or a short text is left out, and
/// the file as it was is copied aside; so is it when a key is given a value of another type than
/// the file held. A file that this process may not read stays as it is and is not written over.
class Store {
 public:
  /// A save is a few kB.
  static constexpr std::size_t kLargestFile = 1 << 20;
  static constexpr std::size_t kLongestText = 1 << 10;
  static constexpr std::size_t kLongestKey = 1 << 8;
  static constexpr std::size_t kMostKeys = 1 << 12;

  Store(Log& log, std::filesystem::path file);
  /// Tries a failed flush once more.
  ~Store();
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

  /// Replaces the file atomically; free when nothing changed. A failure is reported and gives
  /// false, and the values stay in memory for the next flush, or the one at the end.
  bool flush();

 private:
  using Value = std::variant<int, bool, std::string>;

  template <typename T>
  std::optional<T> get(std::string_view key) const;
  void set(std::string_view key, Value value);
  void load(const std::string& bytes);
  std::string text() const;
  void keep_a_copy(const std::string& bytes, std::string_view cause);
  void set_aside(std::string_view cause);
  std::filesystem::path free_name_aside() const;

  Log& log_;
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool failed_ = false;
  /// Why the file must not be written over, if it must not.
  std::string kept_from_writing_;
  /// The file until it is first written over, and the keys whose types changed since.
  std::string as_read_;
  std::vector<std::string> retyped_;
};

}  // namespace platform
