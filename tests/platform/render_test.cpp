#include <cstdlib>

#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "support/stage_test.h"

namespace platform {
namespace {

using test_support::StageTest;

// SDL draws with another renderer, saying nothing, when the one asked for can't be made.
Picture capture_with(const char* driver, const Stage& stage, int width, int height) {
  setenv("SDL_RENDER_DRIVER", driver, 1);
  Window window("", kDesignSize, Window::Mode::kHeadless);
  EXPECT_EQ(window.renderer_name(), driver);
  return window.painter().capture(stage, width, height);
}

class Rendering : public StageTest, public testing::WithParamInterface<const char*> {};

TEST_P(Rendering, DrawsEffectsWindowsAndConcavePolygonsAtEveryQuality) {
  show("scene", R"({"scene": {"children": [
      {"box": [0, 0, 800, 480], "fill": "#00f"},
      {"art": "dot#b", "at": [50, 50], "alpha": 0.5},
      {"art": "dot#b", "at": [150, 50], "tint": ["#f00", 0.5]},
      {"art": "dot#b", "at": [250, 50], "window": [0, -20, 20, 40]},
      {"polygon": [[0, 100], [50, 190], [100, 100], [100, 200], [0, 200]], "fill": "#fff", "brightness": 0.5}]}})");
  const std::tuple<int, int, std::uint32_t> probes[] = {{50, 50, 0x00007f},  {150, 50, 0x7f0000},
                                                        {240, 50, 0x0000ff}, {260, 50, 0x000000},
                                                        {50, 130, 0x0000ff}, {10, 190, 0x7f7f7f}};
  for (const Quality quality : {Quality::kLow, Quality::kHigh}) {
    runtime.stage->quality = quality;
    const Picture picture = capture_with(GetParam(), *runtime.stage, 1600, 480);
    for (const auto& [x, y, colour] : probes) {
      for (const int shift : {0, 8, 16}) {
        EXPECT_NEAR(picture.at(2 * x, y) >> shift & 0xff, colour >> shift & 0xff, 3)
            << x << "," << y;
      }
    }
  }
}

// Large layers are cut up, and left out where nearer ones hide them; none of that may show.
TEST_P(Rendering, WhatIsBehindShowsWhereverTheFrontIsNotOpaque) {
  show("scene", R"({"scene": {"children": [
      {"box": [0, 0, 800, 480], "fill": "#00f"},
      {"art": "dot#b", "at": [103, 105], "scale": [-4, 4]},
      {"art": "dot#b", "at": [303, 105], "scale": 4, "alpha": 0.5},
      {"art": "dot#b", "at": [503, 105], "scale": 4, "window": [0, -20, 20, 40]},
      {"polygon": [[5, 250], [200, 440], [395, 250], [395, 470], [5, 470]], "fill": "#f00"},
      {"box": [410, 250, 200, 200], "fill": "#f00", "alpha": 0.5}]}})");
  const Picture picture = capture_with(GetParam(), *runtime.stage, 800, 480);
  const auto blue = [&](int x, int y) { return static_cast<int>(picture.at(x, y) & 0xff); };
  for (const auto& [x, y, wanted] : {std::tuple{103, 105, 0},
                                     {303, 105, 127},
                                     {495, 105, 255},
                                     {520, 105, 0},
                                     {500, 350, 127},
                                     {200, 460, 0}}) {
    EXPECT_NEAR(blue(x, y), wanted, 3) << x << "," << y;
  }
  for (int x = 10; x < 390; ++x) {
    for (int y = 200; y < 435 - std::abs(x - 200); ++y) ASSERT_EQ(blue(x, y), 255) << x << "," << y;
  }
  for (int y = 0; y < 240; ++y) ASSERT_EQ(blue(12, y), 255) << y;
}

// A flash that brightens past the art as drawn keeps its dark lines dark, rather than fading all
// of it toward white.
TEST_P(Rendering, BrighteningPastAsDrawnMultipliesEachChannel) {
  platform::write_file_atomically(folder.path() / "art/shades.svg",
                                  R"(<svg xmlns="http://www.w3.org/2000/svg">
                                     <circle id="ink" r="20" fill="#2a1a22"/>
                                     <circle id="grass" r="20" fill="#408040"/></svg>)");
  Clip& scene = show("scene", R"({"scene": {"children": [
      {"box": [0, 0, 800, 480], "fill": "#00f"},
      {"name": "ink", "art": "shades#ink", "at": [50, 50]},
      {"name": "grass", "art": "shades#grass", "at": [150, 50]},
      {"name": "opaque", "art": "shades#grass", "at": [250, 50], "scale": 4}]}})");
  for (const std::string_view name : {"ink", "grass", "opaque"}) {
    scene.get(name).set_colour(ColourEffect::scaled(1.8));
  }
  const Picture picture = capture_with(GetParam(), *runtime.stage, 800, 480);
  for (const auto& [x, y, colour] :
       {std::tuple{50, 50, 0x4b2f3dU}, {150, 50, 0x73e673U}, {250, 50, 0x73e673U}}) {
    for (const int shift : {0, 8, 16}) {
      EXPECT_NEAR(picture.at(x, y) >> shift & 0xff, colour >> shift & 0xff, 3) << x << "," << y;
    }
  }
}

// A polygon larger than the screen is filled row by row by the software renderer: its slanted
// edge and its gradient must land where triangles put them.
TEST_P(Rendering, APolygonLargerThanTheScreenKeepsItsEdgeAndGradient) {
  show("scene", R"({"scene": {"children": [
      {"box": [0, 0, 800, 480], "fill": "#00f"},
      {"polygon": [[-600, 440], [1400, 460], [1400, 1300], [-600, 1300]], "fill": ["#000", "#fff"]}]}})");
  const Picture picture = capture_with(GetParam(), *runtime.stage, 800, 480);
  // The edge is at 446 at the left, 454 at the right; the grey grows by 255 over 860 rows.
  for (const auto& [x, y, wanted] : {std::tuple{0, 443, 0x0000ffU},
                                     {0, 449, 0x030303U},
                                     {799, 451, 0x0000ffU},
                                     {799, 457, 0x050505U},
                                     {400, 479, 0x0b0b0bU}}) {
    for (const int shift : {0, 8, 16}) {
      EXPECT_NEAR(picture.at(x, y) >> shift & 0xff, wanted >> shift & 0xff, 3) << x << "," << y;
    }
  }
}

// An effect that holds is drawn from pixels that have it already, with the same look.
TEST_P(Rendering, AnEffectThatHoldsLooksAsOneThatChanges) {
  platform::write_file_atomically(folder.path() / "art/shades.svg",
                                  R"(<svg xmlns="http://www.w3.org/2000/svg">
                                     <circle id="grass" r="20" fill="#408040"/></svg>)");
  Clip& scene = show("scene", R"({"scene": {"children": [
      {"box": [0, 0, 800, 480], "fill": "#00f"},
      {"name": "a", "art": "shades#grass", "at": [50, 50], "alpha": 0.5},
      {"name": "b", "art": "shades#grass", "at": [150, 50], "alpha": 0.5},
      {"name": "c", "art": "shades#grass", "at": [250, 50], "alpha": 0.5},
      {"name": "d", "art": "shades#grass", "at": [350, 50], "alpha": 0.5}]}})");
  const ColourEffect effect{.keep = 1.5F, .add = {0.2F, 0, 0.1F}};
  for (const std::string_view name : {"a", "b", "c", "d"}) scene.get(name).set_colour(effect);
  const Picture picture = capture_with(GetParam(), *runtime.stage, 800, 480);
  // The first two are drawn in passes, the others from baked pixels: in the middle and at the rim.
  for (const int dx : {0, 19}) {
    for (const int x : {150, 250, 350}) {
      for (const int shift : {0, 8, 16}) {
        EXPECT_NEAR(picture.at(x + dx, 50) >> shift & 0xff, picture.at(50 + dx, 50) >> shift & 0xff,
                    3)
            << x + dx << " " << shift;
      }
    }
  }
  EXPECT_NE(picture.at(50, 50) & 0xffffff, 0x20402aU);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Rendering, testing::Values("opengl", "software"));

// The software renderer copies art stretched and turned ahead, and draws polygons as textures.
TEST_F(StageTest, TheSoftwareRendererShowsWhatOpenGLShows) {
  show("scene", R"({"scene": {"children": [
      {"box": [0, 0, 800, 480], "fill": "#36c"},
      {"polygon": [[20, 20], [380, 60], [300, 220], [40, 200]], "fill": ["#fc0", "#c30"],
       "stroke": "#000", "width": 3},
      {"art": "dot#b", "at": [500, 100], "scale": [3.3, 1.7], "rotation": 30},
      {"art": "dot#b", "at": [650, 100], "scale": [-2.6, 2.6], "tint": ["#fff", 0.6]},
      {"art": "dot#b", "at": [100.4, 350.3], "scale": [2.03, 2.03]},
      {"art": "dot#b", "at": [181.6, 350.3], "scale": [2.03, 2.03]},
      {"box": [300.3, 300.6, 120.4, 90.2], "fill": "#fff"},
      {"box": [420.7, 300.6, 120.4, 90.2], "fill": "#fff"},
      {"box": [-400.3, 400.4, 1600, 1000], "fill": ["#0f0", "#f0f"], "alpha": 0.8}]}})");
  std::vector<Picture> pictures;
  for (const char* driver : {"opengl", "software"}) {
    pictures.push_back(capture_with(driver, *runtime.stage, 800, 480));
  }
  int unlike = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      for (const int shift : {0, 8, 16}) {
        const int a = static_cast<int>(pictures[0].at(x, y) >> shift & 0xff);
        const int b = static_cast<int>(pictures[1].at(x, y) >> shift & 0xff);
        if (std::abs(a - b) > 40) {
          ++unlike;
          break;
        }
      }
    }
  }
  EXPECT_LT(unlike, 800 * 480 / 200);
  // Where two shapes meet, no line.
  const auto red = [&](int x, int y) {
    return static_cast<int>(pictures[1].at(x, y) >> 16 & 0xff);
  };
  for (int y = 305; y < 385; ++y) EXPECT_GE(red(420, y), 240) << y;
  for (int x = 303; x < 538; ++x) EXPECT_GE(red(x, 340), 240) << x;
}

}  // namespace
}  // namespace platform
