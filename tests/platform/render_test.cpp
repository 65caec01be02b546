#include <cstdlib>

#include "platform/render/window.h"
#include "support/stage_test.h"

namespace platform {
namespace {

class Rendering : public test_support::StageTest,
                  public testing::WithParamInterface<const char*> {};

TEST_P(Rendering, DrawsEffectsWindowsAndConcavePolygonsAtEveryQuality) {
  setenv("SDL_RENDER_DRIVER", GetParam(), 1);
  show("scene", R"({"scene": {"children": [
      {"box": [0, 0, 800, 480], "fill": "#00f"},
      {"art": "dot#b", "at": [50, 50], "alpha": 0.5},
      {"art": "dot#b", "at": [150, 50], "tint": ["#f00", 0.5]},
      {"art": "dot#b", "at": [250, 50], "window": [0, -20, 20, 40]},
      {"polygon": [[0, 100], [50, 190], [100, 100], [100, 200], [0, 200]], "fill": "#fff", "brightness": 0.5}]}})");
  const std::tuple<int, int, std::uint32_t> probes[] = {{50, 50, 0x00007f},  {150, 50, 0x7f0000},
                                                        {240, 50, 0x0000ff}, {260, 50, 0x000000},
                                                        {50, 130, 0x0000ff}, {10, 190, 0x7f7f7f}};
  const auto painter = make_headless_painter();
  for (const Quality quality : {Quality::kLow, Quality::kHigh}) {
    runtime.stage->quality = quality;
    const Picture picture = painter->capture(*runtime.stage, 1600, 480);
    for (const auto& [x, y, colour] : probes) {
      for (const int shift : {0, 8, 16}) {
        EXPECT_NEAR(picture.at(2 * x, y) >> shift & 0xff, colour >> shift & 0xff, 3)
            << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, Rendering, testing::Values("opengl", "software"));

}  // namespace
}  // namespace platform
