#pragma once

#include <memory>
#include <string>

#include "shell/promotion/cross_promotion_config.h"
#include "shell/promotion/cross_promotion_window.h"
#include "shell/services.h"

namespace shell {

/// The base of the wrapper round a game: it sets the shell's services up when it is put on the
/// stage. A wrapper may replace any step.
class AppFrameBase : public platform::Clip {
 public:
  explicit AppFrameBase(Services& shell);

  /// The stage, opaque, at the screen's size.
  virtual platform::Picture getScreenBmpdata();

 protected:
  /// Tells the entry that the game is in place.
  void gameReady();

  virtual void addedToStageHandler();
  virtual void initializeAd();
  virtual void addCrossAds();
  virtual void loadCP(const std::string& url);
  virtual void fillCrossAd(const CrossPromotionConfig& config);
  virtual void crossPromotionHandler() { showPromotion(); }
  virtual void showPromotion();
  virtual void initializeJoyPad();
  virtual void getPhotoHandler();
  virtual void handleKeys(platform::Event& key);
  virtual void onUserPressBack();
  virtual void exit();
  virtual void onActive() { shell_.sounds.resume(); }
  virtual void onDeactive() { shell_.sounds.pause(); }

  Services& shell_;
  Context& context_;

 private:
  void fit_stage();

  std::shared_ptr<CrossPromotionWindow> window_;
};

}  // namespace shell
