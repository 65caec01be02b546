#include "platform/art/art.h"

#include <gtest/gtest.h>

#include "platform/art/text.h"
#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

TEST(Art, AShapeIsDrawnInItsOwnCoordinatesAndPalette) {
  const test_support::TempDir folder;
  write_file_atomically(folder.path() / "car.svg", R"svg(
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="5 5 1 1">
      <style>.paint { fill: #00f } .red .paint { fill: #f00 }</style>
      <defs><rect id="door" x="-900" y="-300" width="1200" height="200" class="paint"/></defs>
      <g id="car"><use href="#door"/></g>
      <g id="ghost" opacity="0.5"><use href="#door"/></g>
    </svg>)svg");
  write_file_atomically(folder.path() / "torn.svg", "<svg><g id='a'>");
  ArtStore store(folder.path());
  EXPECT_EQ(store.get("car#car").bounds(), (Rect{-900, -300, 1200, 200}));
  EXPECT_EQ(store.get("car#car").rasterise(0.1).picture.at(10, 10), 0xff0000ff);
  EXPECT_EQ(store.get("car#car@red").rasterise(0.1).picture.at(10, 10), 0xffff0000);
  EXPECT_EQ(store.get("car#ghost").rasterise(0.1).picture.at(10, 10), 0x80000080);
  for (const char* bad : {"car", "car#boat", "boat#car", "torn#a", "../car#car"}) {
    EXPECT_THROW(store.get(bad), Error) << bad;
  }
}

TEST(Art, TextIsAlignedAboutItsOriginAndSurvivesBadBytes) {
  const Rect box = Text{"SCORE \xff", {.align = TextAlign::kCentre}}.bounds();
  EXPECT_GT(box.width, 60);
  EXPECT_NEAR(box.centre().x, 0, 3);
}

TEST(Art, PicturesSurviveAPngAndRubbishIsRefused) {
  const Picture picture = Picture::filled(3, 2, {1, 0, 0, 1});
  const std::string png = picture.encode_png();
  EXPECT_EQ(Picture::decode(png).pixels, picture.pixels);
  EXPECT_THROW(Picture::decode(png.substr(0, 40)), Error);
  EXPECT_THROW(Picture::decode("<svg/>"), Error);
  EXPECT_THROW(Picture::decode(Picture::filled(5000, 1).encode_png()), Error);
}

}  // namespace
}  // namespace platform
