#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.h"

namespace platform {

enum class AdEvent {
  kBannerFailed,
  kInterstitialFailed,
  kReceived,
  kPresented,
  kDismissed,
  kLeftApp
};

/// What the two networks with interstitials have in common.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// Gets the network's events, each with a text that describes it.
  std::function<void(AdEvent, const std::string&)> listener;

  virtual bool supported() const = 0;
  virtual void initialise(const std::string& key) = 0;
  virtual void hide_banner() = 0;
  /// Loads one without showing it.
  virtual void fetch_interstitial(const std::string& key) = 0;
  virtual bool interstitial_ready() const = 0;
  virtual void show_interstitial() = 0;
};

class AdMob : public AdNetwork {
 public:
  /// `size` is "BANNER" or an "IAB_" size; the placements are "LEFT", "TOP", "CENTER" and the like.
  virtual void show_banner(const std::string& size, const std::string& horizontal,
                           const std::string& vertical, Vec2 offset) = 0;
};

class BaiduAds : public AdNetwork {
 public:
  /// The code of a position such as "MIDDLE_LEFT": 1 to 9 in reading order, or 0 for no position.
  static int position_named(const std::string& name);

  virtual void show_banner(const std::string& size, int position) = 0;
  virtual void fetch_video() = 0;
  virtual void show_video(int seconds, const Rect& area) = 0;
};

class Baitong {
 public:
  virtual ~Baitong() = default;

  virtual bool supported() const = 0;
  virtual void show_banner(int position) = 0;
  virtual void open_more_apps() = 0;
};

}  // namespace platform
