#pragma once

#include "shell/ad/ad_manager.h"

namespace shell {

/// A Baitong banner, with no configuration from the server and no interstitials.
class BaitongAd : public AdManager {
 public:
  using AdManager::AdManager;

  void moregames() override { device_.baitong->open_more_apps(); }

 protected:
  void loadConfig() override {
    _errorCode = 0;
    runBanner();
  }

  void showBannerC(const std::string& bannerH, const std::string& bannerV) override {
    constexpr int kDefaultPosition = 8;
    if (!device_.baitong->supported()) return;
    device_.baitong->show_banner(baidu_position(bannerH, bannerV).value_or(kDefaultPosition));
  }
};

}  // namespace shell
