/*
 * Measures the stage under four scale modes, adapts the design size to the screen's shape, and
 * derives two fitted rectangles and their ratio. initialize has to run before fitBackground, which
 * relies on the measured screen and the ratio.
 */
#include "shell/display/screen.h"

#include "platform/core/numbers.h"

namespace shell {
namespace {

using platform::Rect;
using platform::ScaleMode;
using platform::to_int;
using platform::Vec2;

Vec2 size_of(int width, int height) {
  return {static_cast<double>(width), static_cast<double>(height)};
}

// The smaller factor keeps all of size inside, the larger leaves no gap. 768x1280 into 1080x1920
// gives factors 1.40625 and 1.5: contained it is 1080x1800 from y 60, covering it is 1152x1920
// from x -36. Both sides of size must be non-zero.
Rect fit(Vec2 size, Vec2 into, bool cover) {
  const Vec2 factors{into.x / size.x, into.y / size.y};
  const Vec2 fitted =
      size * (cover ? std::max(factors.x, factors.y) : std::min(factors.x, factors.y));
  return Rect::between((into - fitted) / 2, (into + fitted) / 2);
}

}  // namespace

void Screen::initialize(platform::Stage& stage, bool fullscreen, bool fit_large) {
  fitLarge = fit_large;
  const auto measure = [&](ScaleMode mode, int& width, int& height) {
    // The mode is set before the size is read, as the size depends on it. kNoScale is measured
    // last and so stays in force.
    stage.scale_mode = mode;
    const Vec2 size =
        mode == ScaleMode::kNoScale && fullscreen ? stage.window_size() : stage.size();
    width = to_int(size.x);
    height = to_int(size.y);
  };
  measure(ScaleMode::kExactFit, exactWidth, exactHeight);
  measure(ScaleMode::kNoBorder, nbWidth, nbHeight);
  measure(ScaleMode::kShowAll, saWidth, saHeight);
  measure(ScaleMode::kNoScale, STAGE_WIDTH, STAGE_HEIGHT);
  stage.align = platform::StageAlign::kTopLeft;

  calculateSize();
  H_QUOTA = designH;
  showAllPort = fit(size_of(designW, designH), size_under(ScaleMode::kNoScale), false);
  noBorderPort = fit(size_of(designW, designH), size_under(ScaleMode::kNoScale), true);
  n2aScaleFactor = noBorderPort.width / showAllPort.width;
  a2nScaleFactor = showAllPort.width / noBorderPort.width;
}

void Screen::calculateSize() {
  const auto [width, height] = size_under(ScaleMode::kNoScale);
  const bool screen_is_wider = width / height > static_cast<double>(designW) / designH;
  // A 1080x1920 screen is narrower than 768:1280. With fitLarge false designH grows to 1365; with
  // fitLarge true designW shrinks to 720.
  if (screen_is_wider != fitLarge) {
    designW = to_int(designH * width / height);
  } else {
    designH = to_int(designW * height / width);
  }
}

void Screen::fitBackground(platform::DisplayObject& background, double scaleFactor, double rootX,
                           double rootY) const {
  const Vec2 room = size_under(ScaleMode::kNoScale) / scaleFactor * n2aScaleFactor;
  // Only the size of this result is used, and it is worked out before the setters below alter the
  // background.
  const Rect fitted = fit({background.width(), background.height()}, room, true);
  background.set_position(Vec2{-rootX, -rootY} * n2aScaleFactor);
  background.set_width(fitted.width);
  background.set_height(fitted.height);
}

Vec2 Screen::size_under(ScaleMode mode) const {
  if (mode == ScaleMode::kExactFit) return size_of(exactWidth, exactHeight);
  if (mode == ScaleMode::kNoBorder) return size_of(nbWidth, nbHeight);
  if (mode == ScaleMode::kShowAll) return size_of(saWidth, saHeight);
  return size_of(STAGE_WIDTH, STAGE_HEIGHT);
}

}  // namespace shell
