// Stand-ins for the advert networks: they draw a plain banner and a plain interstitial, raise the
// networks' events, and fetch nothing.

#include <array>

#include "platform/device/cover.h"
#include "platform/device/desktop.h"

namespace platform {
namespace {

// The order is the position code: index + 1, three to a row. `Banner::show` works out row and
// column from it, and `position_named` searches it.
constexpr std::array<std::string_view, 9> kPositions = {
    "TOP_LEFT",     "TOP_CENTER",  "TOP_RIGHT",     "MIDDLE_LEFT", "MIDDLE_CENTER",
    "MIDDLE_RIGHT", "BOTTOM_LEFT", "BOTTOM_CENTER", "BOTTOM_RIGHT"};
constexpr double kFetchMs = 100;

// Holds at most one banner; showing another replaces it.
class Banner {
 public:
  explicit Banner(Runtime& runtime) : runtime_(runtime) {}

  /// False when there is no such size or position.
  bool show(const std::string& size, int position, Vec2 offset = {}) {
    // The old banner goes before the checks, so a refused request leaves none on the stage.
    hide();
    clip_ = runtime_.library.make("advert_banner");
    if (!clip_->has_label(size) || position < 1 || position > std::ssize(kPositions)) return false;
    // Selects the size before the clip is measured below, since the spare room depends on it.
    clip_->goto_and_stop(size);
    // Position 6 gives row 1 and column 2: all the spare width and half the spare height, so the
    // right edge, midway down.
    const auto [row, column] = std::div(position - 1, 3);
    const Vec2 spare = runtime_.stage->size() - Vec2{clip_->width(), clip_->height()};
    clip_->set_position(offset + Vec2{spare.x * column / 2, spare.y * row / 2});
    clip_->name = "advert_banner";
    runtime_.stage->add_child(*clip_);
    return true;
  }
  void hide() const {
    // Null until the first `show`, which itself calls this.
    if (clip_) clip_->remove_from_parent();
    // No frame draws the stage while the game is paused.
    runtime_.stage->invalidate();
  }

 private:
  Runtime& runtime_;
  ClipPtr clip_;
};

// Implements what the networks share on top of whichever interface it is given, and leaves
// `show_banner` to the subclass. Its callbacks capture `this`, so an object must stay at its
// address; `add_desktop_adverts` holds each through a unique_ptr.
template <typename Network>
class StandIn : public Network {
 public:
  explicit StandIn(Runtime& runtime) : runtime_(runtime), banner_(runtime) {}

  bool supported() const override { return true; }
  void initialise(const std::string&) override {}
  void hide_banner() override { banner_.hide(); }
  bool interstitial_ready() const override { return ready_; }

  // The key is tested only for being empty, which makes the fetch fail. The answer comes through
  // the timer after `kFetchMs`, not during this call.
  void fetch_interstitial(const std::string& key) override {
    const auto arrive = [this, known = !key.empty()] {
      // Set before the event, so a listener can show the interstitial straight from kReceived. A
      // failed fetch also clears an earlier success.
      ready_ = known;
      raise(known ? AdEvent::kReceived : AdEvent::kInterstitialFailed, "interstitial");
    };
    fetching_ = Timer(runtime_.timers, kFetchMs, arrive, 1);
    fetching_.start();
  }

  void show_interstitial() override {
    // With nothing fetched this does nothing and raises no event.
    if (ready_) cover_screen();
  }

 protected:
  void place_banner(const std::string& size, int position, Vec2 offset) {
    // The banner is already on the stage when the listener hears kReceived.
    raise(banner_.show(size, position, offset) ? AdEvent::kReceived : AdEvent::kBannerFailed,
          "banner");
  }

  void cover_screen() {
    // A fetch is good for one showing.
    ready_ = false;
    // `emplace` destroys any earlier cover first, which takes its clip off the stage and lowers
    // the count before the new one raises it.
    Clip& advert = cover_.emplace(runtime_, "advert_interstitial").clip();
    advert.name = "advert_interstitial";
    Clip& close = advert.get("close");
    close.hand_cursor = true;
    close.on(event::kClick, "close", [this] {
      // The focus is back before the listener hears of it. The Cover stays in `cover_`, closed but
      // not destroyed, so it doesn't let go of its clip while the click on that clip's button is
      // still being handled.
      cover_->close();
      raise(AdEvent::kDismissed, "interstitial");
    });
    raise(AdEvent::kPresented, "interstitial");
  }

 private:
  void raise(AdEvent event, const std::string& what) const {
    // `listener` belongs to a base that depends on the template parameter, so it is found only
    // through `this->`.
    if (this->listener) this->listener(event, "stand-in " + what);
  }

  Runtime& runtime_;
  Banner banner_;
  Timer fetching_;
  bool ready_ = false;
  std::optional<Cover> cover_;
};

class AdMobStandIn : public StandIn<AdMob> {
 public:
  using StandIn::StandIn;
  void show_banner(const std::string& size, const std::string& horizontal,
                   const std::string& vertical, Vec2 offset) override {
    // The position table calls the middle row "MIDDLE", so "CENTER" with "LEFT" becomes
    // "MIDDLE_LEFT", code 4. An unknown pair gives 0, which ends in kBannerFailed.
    const std::string row = vertical == "CENTER" ? "MIDDLE" : vertical;
    place_banner(size, BaiduAds::position_named(row + "_" + horizontal), offset);
  }
};

class BaiduStandIn : public StandIn<BaiduAds> {
 public:
  using StandIn::StandIn;
  void show_banner(const std::string& size, int position) override {
    place_banner(size, position, {});
  }
  // Any key that isn't empty succeeds. Videos and interstitials share one ready flag.
  void fetch_video() override { fetch_interstitial("video"); }
  // Covers the screen whether or not a fetch has finished, and uses up a waiting interstitial.
  void show_video(int, const Rect&) override { cover_screen(); }
};

class BaitongStandIn : public Baitong {
 public:
  explicit BaitongStandIn(Runtime& runtime) : log_(runtime.log), banner_(runtime) {}

  bool supported() const override { return true; }
  // The result is dropped, as this interface has no listener to tell.
  void show_banner(int position) override { banner_.show("BANNER", position); }
  void open_more_apps() override { log_.write("no page of more apps here; not opened"); }

 private:
  Log& log_;
  Banner banner_;
};

}  // namespace

int BaiduAds::position_named(const std::string& name) {
  const auto* found = std::ranges::find(kPositions, name);
  // Adds 1 to the index, which keeps 0 free to mean no position.
  return found == kPositions.end() ? 0 : static_cast<int>(found - kPositions.begin()) + 1;
}

void add_desktop_adverts(Runtime& runtime, Device& device) {
  device.admob = std::make_unique<AdMobStandIn>(runtime);
  device.baidu = std::make_unique<BaiduStandIn>(runtime);
  device.baitong = std::make_unique<BaitongStandIn>(runtime);
}

}  // namespace platform
