#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/flat_object.h"

namespace platform {

/// Integers, flags and texts by key, kept in one JSON file. Changes reach the disk on `flush` only.
///
/// What the file holds is never lost, and problems with it are reported. A file that is no JSON
/// object, is too large, holds too many keys, or is no plain file is set aside and the store starts
/// empty. A key that can't be read or holds anything else than an integer, a flag or a short text
/// is left out, and the file as it was is copied aside; so is it when a key stands twice, when a
/// key is given a value of another type than the file held, and before keys that the owner doesn't
/// know are dropped to make room for its own. A file that this process may not read stays as it is
/// and is not written over.
class Store {
 public:
  /// What the owner of a store tells of its keys; either may be left empty.
  struct Keys {
    /// The owner's own keys: when a save would hold too many, others go first. Keys set in this
    /// run count as its own as well.
    std::function<bool(std::string_view key)> known;
    /// Keys whose highest integer is kept when a file names them twice; of others, the later one.
    std::function<bool(std::string_view key)> progress;
  };

  /// A save is a few kB.
  static constexpr std::size_t kLargestFile = 1 << 20;
  static constexpr std::size_t kLongestText = 1 << 10;
  static constexpr std::size_t kLongestKey = 1 << 8;
  static constexpr std::size_t kMostKeys = 1 << 12;

  Store(Log& log, std::filesystem::path file, Keys keys = {});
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
  /// What a file held that the store can't keep as it stands.
  struct Damage {
    std::vector<std::string> left_out, unreadable, why_unreadable, twice;
    /// Nothing when there is none.
    std::string told() const;
  };

  void load(const std::string& bytes);
  void take(const FlatMember& member, Damage& damage);
  Value better(std::string_view key, Value earlier, Value later) const;
  std::vector<std::string> make_room();
  std::string what_goes();
  bool owns(std::string_view key) const;
  std::string text() const;
  void keep_what_is_on_disk(std::string_view cause);
  void keep_a_copy(const std::string& bytes, std::string_view cause);
  void set_aside(std::string_view cause);
  std::filesystem::path free_name_aside() const;

  Log& log_;
  std::filesystem::path file_;
  Keys keys_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> set_here_;
  bool changed_ = false;
  bool failed_ = false;
  bool written_ = false;
  /// Why the file must not be written over, if it must not.
  std::string kept_from_writing_;
  /// The file until it is first written over or copied aside, and the keys whose types changed.
  std::string as_read_;
  std::vector<std::string> retyped_;
};

}  // namespace platform
