#pragma once

#include <string>

#include "shell/services.h"

namespace shell {

/// The base of an app's document object: it logs the start, and every error that nothing caught.
class AppBase : public platform::Clip {
 public:
  explicit AppBase(Services& shell);

 protected:
  Services& shell_;
  Context& context_;
};

/// An entry that shows an intro until the game is ready.
class QVGameEntry : public AppBase {
 public:
  /// `intro` is a clip class; without one nothing boots.
  QVGameEntry(Services& shell, std::string intro);

 protected:
  /// Creates the wrapper, after preloading the list `resTxt` if there is such a file.
  void boot(const std::string& resTxt = {});
  virtual void onPreloadVideoLoaded() {}
  virtual void onVideoLastFrame() {}

  /// The intro has reached its last frame.
  bool animationEnd = false;

 private:
  void start();
  void play_intro();
  void centre_intro();
  void end_intro();
  void preload(const std::string& resTxt);
  void create_wrapper();
  void removeVideo();

  std::string videoClass;
  platform::ClipPtr videoObj, videoContainer;
  bool gameReady = false;
};

}  // namespace shell
