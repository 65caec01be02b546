/*
 * Runs the banner and interstitials of one id, on Baidu when the system language is zh-CN and
 * otherwise on AdMob where supported. Being put on the stage loads the configuration; `configure`
 * picks the network and dispatches `GET_DATA_SUCCESS`, on which the constructor's listener fetches
 * an interstitial and starts the banner. Until `_errorCode` is 0 and `mode` is set, `serving()`
 * holds adverts back. Managers share `interstitialAvaiable`, which is cleared by a fetch and set
 * again on dismissal when `autoCache` is on.
 */
#include "shell/ad/ad_manager.h"

namespace shell {
namespace {

using platform::AdEvent;

constexpr double kShowDelayMs = 500;
// Shares `_errorCode` with the server's codes; not being 0, it stops banners and interstitials
// alike.
constexpr int kNoBannerKey = 101;
constexpr int kFullShare = 100;
constexpr int kVideoArgument = 3;

}  // namespace

AdManager::AdManager(Adverts& adverts, std::string id)
    : adverts_(adverts),
      device_(adverts.context.device),
      ad_id(std::move(id)),
      defaultBH(adverts.context.info.bannerH()),
      defaultBV(adverts.context.info.bannerV()) {
  on(platform::event::kAddedToStage, "start", [this] { start(); });
  on(GET_DATA_SUCCESS, "first_adverts", [this] {
    if (adverts_.autoCache) cacheInterstitial();
    runBanner();
  });
}

void AdManager::start() {
  // Being put on the stage a second time must not load the configuration again.
  off(platform::event::kAddedToStage, "start");
  // Holds `adverts` and not the manager, which `Adverts::show` looks up by the id in the request.
  // So `adverts` must live as long as this listener.
  stage()->on("showAD", ad_id,
              [&adverts = adverts_](platform::Event& request) { adverts.show(request.text); });
  adverts_.context.trace("loadAdconfig!!!!!!!!!!");
  loadConfig();
}

void AdManager::loadConfig() {
  const std::string url = AdConfig::url_for(adverts_.context, ad_id);
  // `_errorCode` stays at -1 then, so this manager shows nothing.
  if (url.empty()) return;
  adverts_.resources.getResAsync(url,
                                 [self = shared(*this)](Res& res) {
                                   if (const auto* config = dynamic_cast<AdConfig*>(&res))
                                     self->configure(*config);
                                 },
                                 {.loaderName = ResLoaderNames::DoubleThreading,
                                  .resFactory = adverts_.resources.kind<AdConfig>()});
}

void AdManager::configure(const AdConfig& config) {
  _errorCode = config.errorCode;
  if (_errorCode != 0 || !config.result) return;
  // Of two entries with the same `adtype` the later one counts.
  for (const AdEntry& entry : *config.result) adConfig[entry.adtype] = entry;
  if (device_.system.language == "zh-CN") {
    set_up(BAIDU, *device_.baidu);
  } else if (device_.admob->supported()) {
    set_up(ADMOB, *device_.admob);
  }
  // Goes out even if no network was set up; the listeners' calls then stop at `_errorCode` or
  // `serving()`.
  dispatch({.type = GET_DATA_SUCCESS});
}

void AdManager::set_up(std::string_view network_name, platform::AdNetwork& network) {
  mode = network_name;
  // A network that the reply doesn't name gets an empty entry here, and so ends as one without a
  // banner key.
  const std::string& key = adConfig[mode].bannerKey;
  if (key.empty()) {
    _errorCode = kNoBannerKey;
    return;
  }
  network.initialise(key);
  network.listener = std::bind_front(&AdManager::hear, shared(*this));
}

void AdManager::hear(AdEvent event, const std::string& text) {
  if (event == AdEvent::kDismissed) return onInterstitialDismissEvent();
  if (event != AdEvent::kBannerFailed && event != AdEvent::kInterstitialFailed) {
    return adverts_.context.trace(text);
  }
  const char* failure = mode == ADMOB                     ? "获得google广告失败："
                        : event == AdEvent::kBannerFailed ? "获得baidu banner广告失败："
                                                          : "获得baidu全屏广告失败：";
  adverts_.context.trace(failure + text);
  dispatch({.type = GET_AD_FAIL});
}

void AdManager::onInterstitialDismissEvent() {
  adverts_.context.trace("onInterstitialDismissEvent");
  if (!adverts_.autoCache) return;
  // Has to be set before the deferred `cacheInterstitial`, which gives up while it is false.
  adverts_.interstitialAvaiable = true;
  adverts_.context.scheduler.callLater([self = shared(*this)] {
    self->adverts_.sounds.resume();
    self->cacheInterstitial();
  });
}

void AdManager::runBanner(const std::string& bannerH, const std::string& bannerV) {
  // The first placement passed in becomes the default if the app's info gave none, and later calls
  // without arguments use it.
  if (defaultBH.empty()) defaultBH = bannerH;
  if (defaultBV.empty()) defaultBV = bannerV;
  if (_errorCode != 0) return;
  hideBanner();
  const auto show = [this, across = bannerH.empty() ? defaultBH : bannerH,
                     down = bannerV.empty() ? defaultBV : bannerV] { showBannerC(across, down); };
  // Assigning stops the timer before it, so of several calls in quick succession only the last
  // shows a banner. The handler can hold `this`, as the timer is a member and stops with the
  // manager.
  showBannerT = platform::Timer(adverts_.context.runtime.timers, kShowDelayMs, show, 1);
  showBannerT.start();
}

void AdManager::hideBanner() {
  // Clears both networks, whichever is in use. An exception is only traced, so `runBanner` still
  // goes on to its timer.
  try {
    if (device_.baidu->supported()) device_.baidu->hide_banner();
    if (device_.admob->supported()) device_.admob->hide_banner();
  } catch (const std::exception& error) {
    adverts_.context.trace(error.what());
  }
}

void AdManager::showBannerC(const std::string& bannerH, const std::string& bannerV) {
  const Context& context = adverts_.context;
  if (!serving() || !context.info.bannerAvaliable()) return;
  AdEntry& entry = adConfig[mode];
  if (!bannerH.empty()) entry.bannerH = bannerH;
  if (!bannerV.empty()) entry.bannerV = bannerV;
  if (entry.bannerPercent <= 1) return;

  if (mode == BAIDU) {
    context.trace("showBaiduBanner: " + entry.bannerType + ":" + entry.bannerH + ":" +
                  entry.bannerV);
    const auto position = baidu_position(entry.bannerH, entry.bannerV);
    if (position && device_.baidu->supported())
      device_.baidu->show_banner(entry.bannerType, *position);
  } else if (device_.admob->supported()) {
    context.trace("bannerType2: " + entry.bannerType);
    device_.admob->show_banner(entry.bannerType, entry.bannerH, entry.bannerV, {0, 0});
    // An interstitial that is ready goes up together with the banner, apart from the count kept in
    // `showInterstitial`.
    if (device_.admob->interstitial_ready()) device_.admob->show_interstitial();
  }
}

std::optional<int> AdManager::baidu_position(const std::string& bannerH,
                                             const std::string& bannerV) {
  // `CENTER` and `LEFT` give "MIDDLE_LEFT", while `TOP` and `CENTER` give "TOP_CENTER": only the
  // vertical centre has another name. The horizontal part is left to `position_named`.
  if (bannerV != TOP && bannerV != CENTER && bannerV != BOTTOM) return std::nullopt;
  return platform::BaiduAds::position_named((bannerV == CENTER ? "MIDDLE" : bannerV) + "_" +
                                            bannerH);
}

void AdManager::cacheInterstitial() {
  if (!serving()) return;
  // Notes which network was last asked, even if no fetch follows; `showInterstitial` chooses by
  // these flags.
  _baiduIsCache = mode == BAIDU;
  _admobIsCache = !_baiduIsCache;
  platform::AdNetwork& network =
      _baiduIsCache ? static_cast<platform::AdNetwork&>(*device_.baidu) : *device_.admob;
  if (!adverts_.interstitialAvaiable || !network.supported()) return;
  adverts_.interstitialAvaiable = false;
  if (_baiduIsCache && adverts_._useVideo) {
    device_.baidu->fetch_video();
  } else {
    network.fetch_interstitial(adConfig[mode].interstitialKey);
  }
}

void AdManager::showInterstitial() {
  if (!serving()) return;
  const AdEntry& entry = adConfig[mode];
  if (entry.interstitialKey.empty() || entry.interstitialPercent == 0) return;
  // With a share of 40 the count runs 40, 80, 120, so the first two requests show nothing and the
  // third goes on.
  currentCount += entry.interstitialPercent;
  if (currentCount < kFullShare) return;

  platform::AdMob& admob = *device_.admob;
  platform::BaiduAds& baidu = *device_.baidu;
  // AdMob comes first, and if its interstitial isn't ready nothing is shown: the video is no
  // fallback for it.
  if (_admobIsCache && admob.supported()) {
    if (admob.interstitial_ready()) show_soon([&admob] { admob.show_interstitial(); });
  } else if (adverts_._useVideo) {
    const auto screen = platform::Rect::between({}, adverts_.context.stage().window_size());
    show_soon([&baidu, screen] { baidu.show_video(kVideoArgument, screen); });
  } else if (_baiduIsCache && baidu.supported() && baidu.interstitial_ready()) {
    show_soon([&baidu] { baidu.show_interstitial(); });
  }
}

// Sounds stop at once, before the delay, and `onInterstitialDismissEvent` resumes them. The
// functions passed in hold the network rather than the manager, which needn't outlive the delay.
void AdManager::show_soon(std::function<void()> show) {
  adverts_.sounds.pause();
  adverts_.context.scheduler.setTimeout(kShowDelayMs, std::move(show));
}

void AdManager::moregames() { adverts_.context.stage().dispatch({.type = "showCrossPromotion"}); }

}  // namespace shell
