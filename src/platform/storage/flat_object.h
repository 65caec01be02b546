#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// One key at the top level of a JSON object and what it holds, read apart from the others.
struct FlatMember {
  /// Null, a real, an integer beyond 64 bits, an array or an object.
  struct Other {
    bool operator==(const Other&) const = default;
  };
  /// Why the key or its value can't be read, such as "broken UTF-8".
  struct Damaged {
    std::string_view cause;
    bool operator==(const Damaged&) const = default;
  };

  /// As it stands in the file when it is damaged.
  std::string key;
  std::variant<std::int64_t, bool, std::string, Other, Damaged> value;
};

/// The members of the JSON object in `bytes`, in their order, keys named twice included. Damage
/// inside a key or a value (broken UTF-8, a lone surrogate, a raw control character, a malformed
/// number or word) costs only that member. An `Error` when the members can't be told apart, such
/// as no object, a missing ',' or a text without end, or when there are more than `most_members`.
std::vector<FlatMember> read_flat_object(std::string_view bytes, std::size_t most_members);

}  // namespace platform
