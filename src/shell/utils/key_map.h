#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shell {

/// The joypad's controls, in the order of a key map's text.
enum class Control { up, down, left, right, A, B, L1, R1, start, select };

/// Which key each control of the joypad sends.
class KeyMap {
 public:
  struct Entry {
    int key;
    int character;
    bool pressed = false;
  };

  /// "ARROW", or key names such as "W,S,A,D,ENTER". An unknown name leaves its control unmapped.
  explicit KeyMap(std::string_view style);

  std::optional<Entry>& operator[](Control control) {
    return entries_[static_cast<std::size_t>(control)];
  }

 private:
  std::array<std::optional<Entry>, 10> entries_;
};

}  // namespace shell
