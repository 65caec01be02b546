/*
 * Converts the configuration to and from text, and the names and banner position to their parts.
 * One table of keys and member pointers drives both serialize and unserialize, so a setting added
 * there is written and read alike.
 */
#include "shell/game_info.h"

#include "shell/util/properties.h"
#include "shell/util/strings.h"

namespace shell {
namespace {

struct Setting {
  std::string_view key;
  /// Null for the derived file name.
  std::string GameInfo::*field;
  // Decides what unserialize does about an absent key: text without "version" empties version,
  // while text without "width" leaves swfWidth as it was.
  bool kept_when_missing = false;
};

constexpr Setting kSettings[] = {
    {"app_id", &GameInfo::app_id},
    {"name@zh-TW", &GameInfo::name_zh_TW},
    {"name@zh-CN", &GameInfo::name_zh_CN},
    {"name@en", &GameInfo::name_en},
    {"file_name", nullptr},
    {"aspectRatio", &GameInfo::aspectRatio},
    {"ad_id", &GameInfo::AD_ID, true},
    {"ad_provider", &GameInfo::AD_provider, true},
    {"publish_channel", &GameInfo::pubChannel, true},
    {"managed_id_ostra", &GameInfo::managedID_ostra},
    {"managed_id_lumo", &GameInfo::managedID_lumo},
    {"version", &GameInfo::version},
    {"joypad_enabled", &GameInfo::joyPadEnabled, true},
    {"joypad_map", &GameInfo::joyPadSettings, true},
    {"width", &GameInfo::swfWidth, true},
    {"height", &GameInfo::swfHeight, true},
    {"adPosition", &GameInfo::adPosition, true},
    {"scaleMode", &GameInfo::scaleMode, true},
};

// An index past the last piece gives an empty string, so an adPosition of "TOP" yields bannerV
// "TOP" and an empty bannerH.
std::string piece(std::string_view text, std::string_view separator, std::size_t index) {
  const std::vector<std::string> pieces = split(text, separator);
  return index < pieces.size() ? pieces[index] : "";
}

}  // namespace

std::string GameInfo::bannerV() const { return piece(adPosition, "-", 0); }
std::string GameInfo::bannerH() const { return piece(adPosition, "-", 1); }

std::string GameInfo::serialize() const {
  std::string text;
  for (const Setting& setting : kSettings) {
    if (!text.empty()) text += '\n';
    text += std::string(setting.key) + "=" + (setting.field ? this->*setting.field : file_name());
  }
  return text;
}

void GameInfo::unserialize(std::string bytes) {
  const Properties read(Reader(std::move(bytes)), "=");
  for (const Setting& setting : kSettings) {
    // The file name follows from app_id, so a value read for it has no field to go to.
    if (!setting.field) continue;
    if (const auto value = read.values.find(setting.key); value != read.values.end()) {
      this->*setting.field = value->second;
    } else if (!setting.kept_when_missing) {
      (this->*setting.field).clear();
    }
  }
}

// "en-US: Fox" sets name_en to "Fox", since any code beginning with "en" counts. A line for "cn"
// sets both Chinese names, and a language without a line keeps its name.
void GameInfo::setGameName(std::string_view text) {
  for (const std::string& line : split(text, "\r")) {
    const std::string code = lower_case(trim(piece(line, ":", 0)));
    const std::string name = trim(piece(line, ":", 1));
    if (code.starts_with("en")) name_en = name;
    if (code == "zh-cn" || code == "cn") name_zh_CN = name;
    if (code == "zh-tw" || code == "cn") name_zh_TW = name;
  }
}

std::string GameInfo::getGameName() const {
  return "en:" + name_en + "\rzh-CN:" + name_zh_CN + "\rzh-TW:" + name_zh_TW;
}

}  // namespace shell
