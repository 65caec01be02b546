#pragma once

#include <string>
#include <string_view>

namespace shell {

/// The app's configuration, compiled in.
struct GameInfo {
  /// The runtime's language code, which chooses the managed id.
  std::string language;

  std::string app_id = "com.tarnwick.tundrafox";
  std::string name_zh_TW = "飞天小象";
  std::string name_zh_CN = "飞天小象";
  std::string name_en = "飞天小象";
  std::string aspectRatio = "portrait";
  std::string pubChannel = "default";
  std::string version = "1.0.2";
  std::string AD_provider = "default";
  /// From the setting `ad_id`.
  std::string AD_ID;
  std::string managedID_ostra = "345";
  std::string managedID_lumo = "128";
  std::string swfWidth = "800";
  std::string swfHeight = "480";
  std::string adPosition = "TOP-CENTER";
  std::string joyPadEnabled = "0";
  std::string joyPadSettings = "W,S,A,D,K,J,U,I,ENTER,SPACE";
  std::string scaleMode = "exactFit";
  bool isDebug = false;
  /// Cross promotion is available.
  bool cpEnabled = false;

  const std::string& managedID() const {
    return language == "zh-CN" ? managedID_ostra : managedID_lumo;
  }
  std::string file_name() const { return app_id.substr(app_id.rfind('.') + 1); }
  std::string bannerV() const;
  std::string bannerH() const;
  bool bannerAvaliable() const { return adPosition != "NONE-NONE"; }

  /// The settings as key=value lines, and back.
  std::string serialize() const;
  void unserialize(std::string bytes);
  /// The three names as language:name lines, each ended by a carriage return but the last.
  void setGameName(std::string_view text);
  std::string getGameName() const;
};

}  // namespace shell
