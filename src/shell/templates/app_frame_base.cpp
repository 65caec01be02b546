/*
 * Sets up the shell around the game once this clip reaches the stage: debug socket, stage scaling,
 * adverts, promotions and joypad, in that order. Promotions arrive later: loadCP() requests the
 * list, and fillCrossAd() reveals the waiting buttons and builds the window that showPromotion()
 * puts up. The back key and photo requests are handled through listeners installed during the
 * setup.
 */
#include "shell/templates/app_frame_base.h"

#include <limits>

#include "shell/api/sdk_api.h"

namespace shell {
namespace {

namespace event = platform::event;
using platform::ScaleMode;

constexpr std::string_view kKey = "AppFrameBase";

constexpr std::pair<std::string_view, ScaleMode> kScaleModes[] = {
    {"exactFit", ScaleMode::kExactFit},
    {"noBorder", ScaleMode::kNoBorder},
    {"showAll", ScaleMode::kShowAll},
    {"noScale", ScaleMode::kNoScale}};

}  // namespace

AppFrameBase::AppFrameBase(Services& shell) : shell_(shell), context_(shell.context) {
  shell.screenshot = [this] { return getScreenBmpdata(); };
  SDKAPI::setup(shell);
  on(
      event::kAddedToStage, kKey, [this] { addedToStageHandler(); },
      std::numeric_limits<int>::min());
}

platform::Picture AppFrameBase::getScreenBmpdata() {
  return context_.runtime.painter->capture(context_.stage(), context_.screen.STAGE_WIDTH,
                                           context_.screen.STAGE_HEIGHT);
}

void AppFrameBase::gameReady() {
  context_.stage().dispatch({.type = "gameReady", .bubbles = true});
}

void AppFrameBase::addedToStageHandler() {
  // Removed first, so that putting the frame on the stage again doesn't repeat the setup.
  off(event::kAddedToStage, kKey);
  trackView(shell_, "gameload");
  if (context_.info.isDebug && context_.system.platform != "IOS") {
    // The socket is made once, while the listener is replaced, so photos come from the frame set
    // up last.
    if (!shell_.server) shell_.server.emplace(context_.runtime);
    shell_.server->listener = [this](const ServerEvent&) { getPhotoHandler(); };
  }
  on(event::kActivate, kKey, [this] { onActive(); });
  on(event::kDeactivate, kKey, [this] { onDeactive(); });
  context_.stage().on(event::kKeyDown, kKey, [this](platform::Event& key) { handleKeys(key); });
  fit_stage();
  initializeAd();
  initializeJoyPad();
}

void AppFrameBase::fit_stage() {
  platform::Stage& stage = context_.stage();
  // An unknown name matches nothing and leaves the stage's mode as it was; the alignment below
  // follows whichever mode results.
  for (const auto& [mode_name, mode] : kScaleModes) {
    if (mode_name == context_.info.scaleMode) stage.scale_mode = mode;
  }
  const bool from_corner =
      stage.scale_mode == ScaleMode::kExactFit || stage.scale_mode == ScaleMode::kNoScale;
  stage.align = from_corner ? platform::StageAlign::kTopLeft : platform::StageAlign::kTop;
}

void AppFrameBase::initializeAd() {
  add_child(*shell_.adverts.create(context_.info.managedID(), context_.info.AD_provider));
  context_.stage().on("showCrossPromotion", kKey, [this] { crossPromotionHandler(); });
  addCrossAds();
}

void AppFrameBase::addCrossAds() {
  const std::string server = context_.server("promotion_server", context_.system.is_chinese());
  // Without a server no list is requested here, and until one has arrived showPromotion() does
  // nothing.
  if (server.empty()) return;
  loadCP(server +
         context_.query("/ad/get-ad.php?i={0}&o={1}&l={2}&v={3}&c={4}", context_.info.managedID()));
}

void AppFrameBase::loadCP(const std::string& url) {
  ResManager& resources = shell_.resources;
  resources.getResAsync(url,
                        [this](Res& res) {
                          if (const auto* config = dynamic_cast<CrossPromotionConfig*>(&res))
                            fillCrossAd(*config);
                        },
                        {.loaderName = ResLoaderNames::DoubleThreading,
                         .resFactory = resources.kind<CPConfigNative>(&resources)});
}

void AppFrameBase::fillCrossAd(const CrossPromotionConfig& config) {
  context_.trace("fill");
  context_.info.cpEnabled = true;
  // Buttons registered after this are shown at once, since updateAll() also sets the default for
  // later ones.
  shell_.managed.updateAll(true);
  shell_.gift_boxes.updateAll(true);
  window_ = std::make_shared<CrossPromotionWindow>(context_);
  window_->setDataProvider(config.dataProvider);
}

void AppFrameBase::showPromotion() {
  if (!window_) return;
  context_.stage().add_child(*window_);
  window_->show();
  context_.stage().invalidate();
}

void AppFrameBase::initializeJoyPad() {
  if (context_.info.joyPadEnabled != "1" || shell_.joypads.instance) return;
  VirtualCrossController& joypad = shell_.joypads.create();
  shell_.joypads.setupStyle(context_.info.joyPadSettings);
  context_.stage().add_child(joypad);
}

void AppFrameBase::getPhotoHandler() {
  // The body is the app id as counted text and then the PNG. The stage is captured during this
  // call; only the encoding runs on another thread.
  shell_.server->save_picture(utf_string(context_.info.app_id), getScreenBmpdata());
}

void AppFrameBase::handleKeys(platform::Event& key) {
  if (key.key_code != platform::kBackKey) return;
  // Keeps the platform from acting on the key itself, since leaving depends on the answer to the
  // dialog.
  key.default_prevented = true;
  onUserPressBack();
}

void AppFrameBase::onUserPressBack() {
  const auto& i18n = context_.locale.i18n;
  context_.device.dialogs->alert(i18n("退出游戏"), i18n("确认要退出游戏么？"),
                                 {i18n("确定"), i18n("取消")}, [this](int button) {
                                   // Button 0 is the first label given, the confirming one;
                                   // another answer leaves the game running.
                                   if (button == 0) exit();
                                 });
}

// Only records the request in the runtime's lifecycle; it ends no process itself and returns to
// the caller.
void AppFrameBase::exit() { context_.runtime.lifecycle = {.keep_awake = false, .exit_code = 0}; }

}  // namespace shell
