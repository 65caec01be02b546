/*
 * Turns a list of key names into key codes, matching each name to a joypad control by its
 * position. Names past the tenth are ignored.
 */
#include "shell/utils/key_map.h"

#include "shell/util/strings.h"

namespace shell {
namespace {

constexpr std::pair<std::string_view, int> kNamedKeys[] = {
    {"BACKSPACE", 8}, {"TAB", 9},    {"ENTER", 13},   {"SHIFT", 16},     {"CONTROL", 17},
    {"ESCAPE", 27},   {"SPACE", 32}, {"PAGE_UP", 33}, {"PAGE_DOWN", 34}, {"END", 35},
    {"HOME", 36},     {"LEFT", 37},  {"UP", 38},      {"RIGHT", 39},     {"DOWN", 40},
    {"INSERT", 45},   {"DELETE", 46}};

std::optional<int> key_code(std::string_view name) {
  // Letters and digits are their own codes, "A" being 65 and "NUMBER_1" 49.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
  if (name.size() == 8 && name.starts_with("NUMBER_") && name[7] >= '0' && name[7] <= '9')
    return name[7];
  for (const auto& [known, code] : kNamedKeys) {
    if (known == name) return code;
  }
  return std::nullopt;
}

}  // namespace

KeyMap::KeyMap(std::string_view style) {
  const bool preset = style == "ARROW";
  const auto names = split(preset ? "UP,DOWN,LEFT,RIGHT,Z,X,C,V,ENTER,SPACE" : style, ",");
  for (std::size_t i = 0; i < std::min(names.size(), entries_.size()); ++i) {
    if (const auto code = key_code(names[i])) {
      // The code doubles as the character, in lower case: "W" gives key 87 and character 119. The
      // preset has no characters.
      entries_[i] = {*code, preset ? 0 : lower_case(std::string(1, static_cast<char>(*code)))[0]};
    }
  }
}

}  // namespace shell
