/*
 * Keeps one picture between calls: snap() stores it, then saveLocal() or share() uses it, and both
 * do nothing without one. initialize() must load the watermark first, or pictures are kept
 * unstamped. Posting is set up and allowed only when is_chinese() is false.
 */
#include "shell/share/share_util.h"

#include <utility>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "shell/display/pictures.h"

namespace shell {
namespace {

constexpr int kWidestSmallScreen = 769;
constexpr double kWatermarkInset = 5;
constexpr double kPostScale = 0.6;

}  // namespace

void ShareUtil::initialize(std::string_view watermarkLumo, std::string_view watermarkLumo2x) {
  const bool large = context_.screen.STAGE_WIDTH > kWidestSmallScreen;
  if (!watermark_)
    watermark_ = picture_of(context_.runtime.library, large ? watermarkLumo2x : watermarkLumo);
  // The flag is tested last, so it is set only when init() is really called, and that happens
  // once.
  if (!context_.system.is_chinese() && !std::exchange(social_set_up_, true)) social_.init();
}

void ShareUtil::snap(platform::Picture picture) {
  if (watermark_) {
    // The mark sits 5 pixels from the left and bottom edges: a picture 480 high and a mark 40 high
    // give a ty of 435.
    picture.draw(*watermark_, {.tx = kWatermarkInset,
                               .ty = picture.height - watermark_->height - kWatermarkInset});
  }
  bitmapToShare = std::move(picture);
}

bool ShareUtil::saveLocal() {
  if (!bitmapToShare) return false;
  const auto tell = [this](const std::string& key) {
    context_.device.dialogs->alert(context_.locale.i18n("提示"), context_.locale.i18n(key), {"OK"});
  };
  platform::Gallery& gallery = *context_.device.gallery;
  try {
    if (!gallery.has_album()) {
      // Without an album the PNG is offered as a file, and no success message is shown.
      gallery.offer_file(bitmapToShare->encode_png());
      return true;
    }
    gallery.add_to_album(*bitmapToShare);
  } catch (const platform::Error& error) {
    context_.trace2(error.what());
    tell("照片保存失败");
    return false;
  }
  tell("已经将照片保存到您的相册");
  return true;
}

void ShareUtil::share() {
  if (!bitmapToShare || context_.system.is_chinese()) return;
  auto content = platform::Picture::filled(platform::to_int(bitmapToShare->width * kPostScale),
                                           platform::to_int(bitmapToShare->height * kPostScale),
                                           platform::kBlack);
  content.draw(*bitmapToShare, {.a = kPostScale, .d = kPostScale});
  social_.postPhotoFacebook(context_.locale.i18n("免费手机游戏尽在games.example"), content, [] {});
}

}  // namespace shell
