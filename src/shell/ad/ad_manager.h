#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/ad/ad_config.h"
#include "shell/util/res/res_manager.h"
#include "shell/utils/sound_manager.h"

namespace shell {

class AdManager;

/// What all advert managers share, and the requests that find their manager by its id.
struct Adverts {
  Context& context;
  ResManager& resources;
  SoundManager& sounds;

  std::map<std::string, std::weak_ptr<AdManager>> serverControlled;
  /// Fetch an interstitial at the start, and again after each one.
  bool autoCache = true;
  bool _useVideo = false;
  /// No fetch is outstanding.
  bool interstitialAvaiable = true;

  /// A manager for the provider `special`. It starts when it is put on the stage.
  std::shared_ptr<AdManager> create(const std::string& id, std::string_view special = {});
  /// An empty id is the managed id. An id without a manager is ignored.
  void show(const std::string& id = {}, std::string_view type = "interst");
  void moregames();
  void preferVideo() { _useVideo = true; }
  /// Null when there is none.
  std::shared_ptr<AdManager> manager_of(const std::string& id) const;
};

/// Shows the banner and the interstitials of one id, as the advert server configures them.
class AdManager : public platform::DisplayObject {
 public:
  static constexpr std::string_view BAIDU = "BAIDU", ADMOB = "ADMOB";
  static constexpr std::string_view LEFT = "LEFT", RIGHT = "RIGHT", CENTER = "CENTER";
  static constexpr std::string_view TOP = "TOP", BOTTOM = "BOTTOM";
  static constexpr std::string_view BANNER = "BANNER", IAB_BANNER = "IAB_BANNER";
  static constexpr std::string_view IAB_LEADERBOARD = "IAB_LEADERBOARD", IAB_MRECT = "IAB_MRECT";
  static constexpr std::string_view GET_DATA_SUCCESS = "AD_MANAGER_GET_DATA_SUCCESS";
  static constexpr std::string_view GET_AD_FAIL = "AD_MANAGER_GET_AD_FAIL";

  AdManager(Adverts& adverts, std::string id);

  /// -1 until the configuration has arrived; 0 when adverts may show.
  int errorCode() const { return _errorCode; }
  /// Hides the banner, and shows it again a moment later.
  void runBanner(const std::string& bannerH = {}, const std::string& bannerV = {});
  void hideBanner();
  void cacheInterstitial();
  /// Shows one if the requests so far have earned it.
  void showInterstitial();
  virtual void moregames();

 protected:
  virtual void loadConfig();
  virtual void showBannerC(const std::string& bannerH, const std::string& bannerV);
  /// Baidu's code for a placement; nothing for an unknown vertical one.
  static std::optional<int> baidu_position(const std::string& bannerH, const std::string& bannerV);

  Adverts& adverts_;
  platform::Device& device_;
  int _errorCode = -1;

 private:
  void start();
  void configure(const AdConfig& config);
  void set_up(std::string_view network_name, platform::AdNetwork& network);
  void hear(platform::AdEvent event, const std::string& text);
  void onInterstitialDismissEvent();
  /// Pauses the sounds, and shows a moment later.
  void show_soon(std::function<void()> show);
  bool serving() const { return _errorCode == 0 && !mode.empty(); }

  std::string ad_id;
  /// The network in use.
  std::string mode;
  std::map<std::string, AdEntry> adConfig;
  long long currentCount = 0;
  bool _admobIsCache = false, _baiduIsCache = false;
  platform::Timer showBannerT;
  std::string defaultBH, defaultBV;
};

}  // namespace shell
