#pragma once

#include "shell/templates/qv_game_entry.h"

namespace shell {

/// The entry that loads the wrapper module while the intro plays, and boots when both are done.
class QVGameEntry_STL_AND : public QVGameEntry {
 public:
  using QVGameEntry::QVGameEntry;

 protected:
  void onPreloadVideoLoaded() override {
    const auto loaded = [this](Res&) {
      frame01Loaded = true;
      requestBoot();
    };
    const auto failed = [this](Res& module) { context_.fail(module.path + ": " + module.error); };
    shell_.resources.getResAsync("frame02.swf", loaded, {.onFailure = failed});
  }
  void onVideoLastFrame() override { requestBoot(); }

 private:
  void requestBoot() {
    if (frame01Loaded && animationEnd) boot("res.txt");
  }

  /// The wrapper module has loaded.
  bool frame01Loaded = false;
};

/// The entry of the platform that this build is for.
using TargetEntry = QVGameEntry_STL_AND;

}  // namespace shell
