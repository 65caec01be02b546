/*
 * Covers drawing from SVG files, from text and from encoded pictures. Shapes are asked for as
 * "file#id", with "@class" added for another palette; the tests write small files to a temporary
 * folder, rasterise shapes through the store and read single pixels back. A pixel is alpha, red,
 * green and blue from the top byte down, with the colours already multiplied by alpha. Input that
 * can't be used shows up either as an Error or, for pictures inside a shape, as one log line.
 */
#include "platform/art/art.h"

#include <gmock/gmock.h>

#include "platform/art/text.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "support/hostile_pictures.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

TEST(Art, AShapeIsDrawnInItsOwnCoordinatesAndPalette) {
  const test_support::TempDir folder;
  const Log log;
  // The viewBox covers none of the rectangle, so bounds equal to the rectangle's own numbers show
  // that it plays no part.
  write_file_atomically(folder.path() / "car.svg", R"svg(
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="5 5 1 1">
      <style>.paint { fill: #00f } .red .paint { fill: #f00 }</style>
      <defs><rect id="door" x="-900" y="-300" width="1200" height="200" class="paint"/></defs>
      <g id="car"><use href="#door"/></g>
      <g id="ghost" opacity="0.5"><use href="#door"/></g>
    </svg>)svg");
  // Neither element is closed, so this file exists but does not parse.
  write_file_atomically(folder.path() / "torn.svg", "<svg><g id='a'>");
  ArtStore store(folder.path(), log);
  EXPECT_EQ(store.get("car#car").bounds(), (Rect{-900, -300, 1200, 200}));
  // At a scale of 0.1 the shape is about 120 by 20 pixels, so (10, 10) is well inside it.
  EXPECT_EQ(store.get("car#car").rasterise(0.1).picture.at(10, 10), 0xff0000ff);
  // The palette name acts as a class around the shape, which brings the `.red .paint` rule into
  // force.
  EXPECT_EQ(store.get("car#car@red").rasterise(0.1).picture.at(10, 10), 0xffff0000);
  // Half opacity halves the stored blue as well as the alpha, so the last byte is 80 and not ff.
  EXPECT_EQ(store.get("car#ghost").rasterise(0.1).picture.at(10, 10), 0x80000080);
  // In turn: no id, an id the file lacks, a file that is not there, one that does not parse, and a
  // path that climbs out of the folder.
  for (const char* bad : {"car", "car#boat", "boat#car", "torn#a", "../car#car"}) {
    EXPECT_THROW(store.get(bad), Error) << bad;
  }
}

// A refused picture is left out with its reason, and the rest of its shape is drawn.
TEST(Art, AnEmbeddedPictureIsLeftOutUnlessItIsSmallData) {
  const test_support::TempDir folder;
  // Writes a file whose only shape is "a", with the content wrapped in `depth` further groups.
  const auto svg = [&folder](const std::string& name, std::string shape, int depth = 0) {
    for (int level = 0; level < depth; ++level) shape = "<g>" + shape + "</g>";
    write_file_atomically(
        folder.path() / (name + ".svg"),
        R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="a">)" + shape + "</g></svg>");
  };
  // The rectangle gives the shape its bounds, which an image alone does not.
  const auto image = [](const std::string& href) {
    return R"(<rect width="9" height="9"/><image width="9" height="9" xlink:href=")" + href +
           R"("/>)";
  };
  const auto png = [](const std::string& bytes) {
    return test_support::data_url("image/png", bytes);
  };
  // The one picture that must be accepted. It is red and covers the black rectangle, so the colour
  // at the centre tells whether it was drawn.
  svg("small", image(png(Picture::filled(9, 9, {1, 0, 0, 1}).encode_png())));
  // Each entry pairs the content of a shape with a piece of the reason that must be logged for it.
  const std::pair<std::string, std::string> refused[] = {
      {image(png(test_support::png_claiming(20'000, 20'000))),
       "20000 × 20000 pixels, more than 4096 on a side (<image>)"},
      {image(test_support::data_url("image/jpeg", test_support::jpeg_of_many_scans())),
       "more than 100 scans, too many to decode (<image>)"},
      {image(test_support::data_url("image/jpeg", test_support::jpeg_of_scans(256, 3006, true))),
       "more than 100 scans, too many to decode (<image>)"},
      {image("data:image/png,%89PNG%0d%0a%1a%0a%00%00%00%0dIHDR%00%01%00%00%00%00%00%01"),
       "65536 × 1 pixels"},
      {image(test_support::data_url("image/svg+xml", "<svg/>")), "not a PNG, JPEG or GIF"},
      // The renderer takes a plain href over an xlink:href, whichever comes first.
      {R"(<rect width="9" height="9"/><image width="9" height="9" xlink:href=")" +
           png(Picture::filled(9, 9).encode_png()) + R"(" href=")" +
           test_support::data_url("image/jpeg", test_support::jpeg_of_many_scans()) + R"("/>)",
       "more than 100 scans, too many to decode (<image>)"},
      {image("huge.png"), "must be data"},
      {R"(<rect width="9" height="9"/><use href="data:image/svg+xml,%3Csvg/%3E#x"/>)",
       "only a picture"},
      {R"svg(<rect width="9" height="9"/><rect fill="url( 'data:image/svg+xml,%3Csvg/%3E#p')"/>)svg",
       "only a picture"},
      // The renderer reads a scheme in any case, after blanks.
      {R"(<rect width="9" height="9"/><use href=" DATA:image/svg+xml,%3Csvg/%3E#x"/>)",
       "only a picture"},
      {R"svg(<rect width="9" height="9"/><rect fill="URL('Data:image/svg+xml,%3Csvg/%3E#p')"/>)svg",
       "only a picture"},
      // An imported sheet is not checked, and an escape spells what it likes.
      {R"(<rect width="9" height="9"/><style>@import "data:text/css,rect%7Bfill:%2300f%7D";</style>)",
       "may neither import nor escape"},
      {R"svg(<rect width="9" height="9"/><rect fill="url(d\61ta:image/svg+xml,%3Csvg/%3E#p)"/>)svg",
       "may neither import nor escape"},
      {image("DATA:image/jpeg;BASE64," +
             test_support::data_url("", test_support::jpeg_of_many_scans()).substr(13)),
       "more than 100 scans"},
  };
  // Declared ahead of the log, whose callback writes into it, and so destroyed after it.
  std::vector<std::string> lines;
  const Log log([&lines](std::string_view line) { lines.emplace_back(line); });
  ArtStore store(folder.path(), log);
  const Picture shown = store.get("small#a").rasterise(1).picture;
  EXPECT_EQ(shown.at(shown.width / 2, shown.height / 2), 0xffff0000);
  // An accepted picture must leave the log empty; otherwise the line counts below would prove
  // little.
  EXPECT_THAT(lines, testing::IsEmpty());
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    const std::string name = "bad" + std::to_string(i);
    // Only the first entry is buried under 100 groups, to show that a picture deep in the tree is
    // found as well.
    svg(name, refused[i].first, i == 0 ? 100 : 0);
    // Starts each entry with an empty list, so the one line expected can only be its own.
    lines.clear();
    const Picture drawn = store.get(name + "#a").rasterise(1).picture;
    // Opaque black is what the rectangle paints by itself: the shape is still drawn, without the
    // refused part.
    EXPECT_EQ(drawn.at(drawn.width / 2, drawn.height / 2), 0xff000000) << refused[i].second;
    // The checks that follow read the first line, so this one has to stop the test when there is
    // none.
    ASSERT_EQ(lines.size(), 1U) << refused[i].second;
    EXPECT_THAT(lines[0], testing::HasSubstr(name + ".svg: "));
    EXPECT_THAT(lines[0], testing::HasSubstr(refused[i].second));
    EXPECT_THAT(lines[0], testing::EndsWith("; left out"));
  }
}

TEST(Art, TextIsAlignedAboutItsOriginAndSurvivesBadBytes) {
  // The last byte can't occur in UTF-8. The word before it must still be measured, and centring
  // puts the middle of the box near x = 0.
  const Rect box = Text{"SCORE \xff", {.align = TextAlign::kCentre}}.bounds();
  EXPECT_GT(box.width, 60);
  EXPECT_NEAR(box.centre().x, 0, 3);
}

TEST(Art, AOneLineCapitalLabelShowsItsLineBreaksAsSpaces) {
  const auto pixels = [](const Text& text) { return text.rasterise(1).picture.pixels; };
  const Text label{"score total:\n0", {.one_line = true, .capitals = true}};
  EXPECT_EQ(label.bounds(), (Text{"SCORE TOTAL: 0"}.bounds()));
  // Compares the pixels too, since equal bounds alone would not show that the same letters were
  // drawn.
  EXPECT_EQ(pixels(label), pixels(Text{"SCORE TOTAL: 0"}));
  // Without the option the break is kept, and two lines stand well over 1.5 times as high as one.
  EXPECT_GT(Text{"score total:\n0"}.bounds().height, 1.5 * label.bounds().height);
}

TEST(Art, PicturesSurviveAPngAndRubbishIsRefused) {
  const Picture picture = Picture::filled(3, 2, {1, 0, 0, 1});
  const std::string png = picture.encode_png();
  EXPECT_EQ(Picture::decode(png).pixels, picture.pixels);
  // Forty bytes hold the PNG signature and the header chunk, 33 bytes together, but none of the
  // pixels. A size that can be read is not enough.
  EXPECT_THROW(Picture::decode(png.substr(0, 40)), Error);
  EXPECT_THROW(Picture::decode("<svg/>"), Error);
  // Encoding takes a width of 5000, but decoding refuses more than 4096 on a side, even for a
  // picture one pixel high.
  EXPECT_THROW(Picture::decode(Picture::filled(5000, 1).encode_png()), Error);
}

}  // namespace
}  // namespace platform
