#pragma once

#include "platform/display/stage.h"

namespace shell {

/// The stage's size under each scale mode, and a design size grown to the screen's shape. On a
/// desktop the window is the whole screen.
struct Screen {
  int designW = 768, designH = 1280;
  int exactWidth = 1, exactHeight = 1;
  int nbWidth = 1, nbHeight = 1;  ///< Under "noBorder".
  int saWidth = 1, saHeight = 1;  ///< Under "showAll".
  int STAGE_WIDTH = 1, STAGE_HEIGHT = 1;
  int H_QUOTA = 0;
  /// The design rectangle fitted inside the screen, and covering it.
  platform::Rect showAllPort, noBorderPort;
  double n2aScaleFactor = 1, a2nScaleFactor = 1;
  /// Shrink the design to the screen's shape instead of growing it.
  bool fitLarge = true;

  /// Measures everything, and leaves the stage unscaled and aligned top left.
  void initialize(platform::Stage& stage, bool fullscreen = true, bool fit_large = false);
  /// Sizes and places a background so that it covers the screen.
  void fitBackground(platform::DisplayObject& background, double scaleFactor, double rootX,
                     double rootY) const;
  /// The size measured for a scale mode.
  platform::Vec2 size_under(platform::ScaleMode mode) const;

 private:
  void calculateSize();
};

}  // namespace shell
