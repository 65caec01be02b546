#include "platform/art/picture_decoder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "support/hostile_pictures.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Decoders step over stray bytes between segments, so a count that stops there is fooled.
std::string with_stray_byte_before_second_scan(std::string jpeg) {
  const std::string scan = "\xff\xda";
  return jpeg.insert(jpeg.find(scan, jpeg.find(scan) + 1), 1, '\0');
}

TEST(PictureCost, IsReadFromTheStructureOfTheFile) {
  const std::pair<std::string, PictureCost> cases[] = {
      {Picture::filled(300, 20).encode_png(), {300, 20, 1}},
      {test_support::png_claiming(100'000, 3), {100'000, 3, 1}},
      {read_file("tests/shell/samples/ramp.jpg"), {9, 9, 1}},
      {test_support::jpeg_of_many_scans(), {64, 64, 1324}},
      {with_stray_byte_before_second_scan(test_support::jpeg_of_many_scans()), {64, 64, 1324}},
      {read_file("tests/shell/samples/ramp.gif"), {9, 9, 1}},
      {test_support::gif_of_frames(2000, 1000, 40), {2000, 1000, 40}},
      {"\xff\xd8\xff", {0, 0, 1}},
      {"GIF8", {0, 0, 1}},
  };
  for (const auto& [bytes, cost] : cases) {
    const PictureCost read = cost_of_picture(bytes);
    EXPECT_EQ(std::tuple(read.width, read.height, read.passes),
              std::tuple(cost.width, cost.height, cost.passes))
        << cost.width;
  }
}

class Decoding : public testing::Test {
 protected:
  /// Polls until the callback has run, or fails after a generous while.
  DecodedPicture wait_for(PictureDecoder& decoder, const std::string& bytes) {
    std::optional<DecodedPicture> decoded;
    const PictureJob job =
        decoder.decode(bytes, [&decoded](const DecodedPicture& result) { decoded = result; });
    EXPECT_FALSE(decoded) << "decoded on the caller's thread";
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!decoded && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      decoder.poll();
    }
    EXPECT_TRUE(decoded) << "no answer";
    EXPECT_FALSE(decoder.busy());
    return decoded.value_or(DecodedPicture{});
  }

  Log log;
  PictureDecoder decoder{log};
};

TEST_F(Decoding, RefusesWhatWouldCostTooMuchBeforeDecodingIt) {
  const std::pair<std::string, std::string> cases[] = {
      {test_support::png_claiming(20'000, 20'000),
       "20000 × 20000 pixels, more than 4096 on a side"},
      {test_support::png_claiming(4096, 4096), "more than 4194304 in all"},
      {test_support::jpeg_of_many_scans(), "has 1324 scans or frames"},
      {test_support::gif_of_frames(2000, 2000, 20), "has 20 scans or frames"},
      {Picture::filled(20, 20).encode_png().substr(0, 40), "broken"},
      {"<svg/>", "not a PNG, JPEG or GIF"},
  };
  for (const auto& [bytes, error] : cases) {
    const DecodedPicture decoded = wait_for(decoder, bytes);
    EXPECT_FALSE(decoded.picture);
    EXPECT_THAT(decoded.error, HasSubstr(error));
  }
}

TEST_F(Decoding, GivesTheCallerThePictureAndNothingOnceTheJobIsDropped) {
  const Picture picture = Picture::filled(300, 200, {1, 0, 0, 1});
  const DecodedPicture decoded = wait_for(decoder, picture.encode_png());
  ASSERT_TRUE(decoded.picture) << decoded.error;
  EXPECT_EQ(decoded.picture->pixels, picture.pixels);
  EXPECT_EQ(wait_for(decoder, read_file("tests/shell/samples/ramp.gif")).picture->width, 9);

  bool called = false;
  decoder.decode(picture.encode_png(), [&called](const DecodedPicture&) { called = true; })
      .cancel();
  while (decoder.busy()) decoder.poll();
  EXPECT_FALSE(called);
}

TEST_F(Decoding, AbandonsAPictureThatTakesLongerThanItsTime) {
  PictureDecoder hasty(log, {.most_ms = 0});
  EXPECT_THAT(wait_for(hasty, Picture::filled(4, 4).encode_png()).error,
              HasSubstr("took too long"));
}

}  // namespace
}  // namespace platform
