/*
 * Checks that pictures are judged by cost before and during decoding, and that costly, broken or
 * unwanted files end in an error instead of a picture. The rules are tried at three levels:
 * cost_of_picture reads size and passes from the bytes, Picture::decode decodes on the spot and
 * throws, and PictureDecoder works off the caller's thread and hands its result to a callback
 * while it is polled. There an error arrives as text in the result, not as an exception.
 */
#include "platform/art/picture_decoder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "support/hostile_pictures.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Decoders step over stray bytes between segments, so a count that stops there is fooled.
std::string with_stray_byte_before_second_scan(std::string jpeg) {
  // These two bytes are the JPEG marker that starts a scan. The file must hold two of them, as
  // insert() throws when given npos.
  const std::string scan = "\xff\xda";
  return jpeg.insert(jpeg.find(scan, jpeg.find(scan) + 1), 1, '\0');
}

std::string with_stray_byte_after_first_frame(std::string gif) {
  // The offsets 19 and 15 fit the files that gif_of_frames makes; a change of their layout has to
  // be followed here.
  return gif.insert(gif.find('\x2c', 19) + 15, 1, '\0');
}

TEST(PictureCost, IsReadFromTheStructureOfTheFile) {
  const std::pair<std::string, PictureCost> cases[] = {
      {Picture::filled(300, 20).encode_png(), {300, 20, 1}},
      {test_support::png_claiming(100'000, 3), {100'000, 3, 1}},
      {read_file("tests/shell/samples/ramp.gif"), {9, 9, 1}},
      {test_support::gif_of_frames(2000, 1000, 40), {2000, 1000, 40}},
      {with_stray_byte_after_first_frame(test_support::gif_of_frames(2000, 1000, 40)),
       {2000, 1000, 40}},
      {"GIF8", {0, 0, 1}},
  };
  for (const auto& [bytes, cost] : cases) {
    // For a GIF the passes are its frames. A file cut off after GIF8 gives zero sizes and one pass
    // instead of throwing.
    const PictureCost read = cost_of_picture(bytes);
    EXPECT_EQ(std::tuple(read.width, read.height, read.passes),
              std::tuple(cost.width, cost.height, cost.passes))
        << cost.width;
  }
}

// libjpeg itself counts the scans, so no trick of the markers can hide one.
TEST(Jpeg, IsRefusedPastItsScansAsLibjpegStartsThem) {
  using test_support::jpeg_of_scans;
  // The limit on scans falls as pictures grow: 100 at 256 pixels square, 16 at 2048. At 5000
  // square a single scan is refused for the size alone.
  const std::pair<std::string, std::string> refused[] = {
      {test_support::jpeg_of_many_scans(), "more than 100 scans"},
      {with_stray_byte_before_second_scan(test_support::jpeg_of_many_scans()), "100 scans"},
      {jpeg_of_scans(256, 3006), "more than 100 scans"},
      {jpeg_of_scans(256, 3006, true), "more than 100 scans"},
      {jpeg_of_scans(2048, 17), "more than 16 scans"},
      {jpeg_of_scans(5000, 1), "5000 × 5000 pixels"},
      {"\xff\xd8\xff", "broken"},
      {read_file("tests/shell/samples/ramp.jpg").substr(0, 200), "broken"},
  };
  for (const auto& [bytes, error] : refused) {
    EXPECT_THAT([&] { (void)Picture::decode(bytes); },
                testing::ThrowsMessage<Error>(HasSubstr(error)))
        << error;
    EXPECT_THAT([&] { check_picture(bytes); }, testing::ThrowsMessage<Error>(HasSubstr(error)));
  }
  // Exactly 100 scans are still taken.
  EXPECT_EQ(Picture::decode(jpeg_of_scans(64, 100)).width, 64);
  EXPECT_EQ(Picture::decode(jpeg_of_scans(64, 100, true)).width, 64);
  const Picture ramp = Picture::decode(read_file("tests/shell/samples/ramp.jpg"));
  EXPECT_EQ(std::pair(ramp.width, ramp.height), std::pair(9, 9));
  EXPECT_EQ(ramp.at(4, 4) >> 24, 0xffU);
}

TEST(Jpeg, IsStoppedMidFileWhenTimeRunsOut) {
  int asked = 0;
  // True three times and false on the fourth call, so asked ends at 4 only if decoding stops at
  // the first refusal.
  const auto three_times = [&asked] { return ++asked <= 3; };
  EXPECT_THAT([&] { (void)Picture::decode(test_support::jpeg_of_scans(64, 50), {}, three_times); },
              testing::ThrowsMessage<Error>(HasSubstr("took too long")));
  EXPECT_EQ(asked, 4);
}

TEST(Formats, ThatAUseDoesNotTakeAreRefused) {
  const std::string gif = read_file("tests/shell/samples/ramp.gif");
  EXPECT_EQ(Picture::decode(gif).width, 9);
  EXPECT_THAT([&] { (void)Picture::decode(gif, {.formats = kPngOnly}); },
              testing::ThrowsMessage<Error>(HasSubstr("a gif picture, which is not taken here")));
  EXPECT_THROW(
      (void)Picture::decode(read_file("tests/shell/samples/ramp.jpg"), {.formats = kPngOnly}),
      Error);
  EXPECT_EQ(Picture::decode(read_file("tests/shell/samples/ramp.png"), {.formats = kPngOnly}).width,
            9);
}

class Decoding : public testing::Test {
 protected:
  /// Polls until the callback has run, or fails after a generous while.
  DecodedPicture wait_for(PictureDecoder& decoder, const std::string& bytes) {
    std::optional<DecodedPicture> decoded;
    // The job stays in a local while polling, because dropping it would cancel the callback.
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

  // Declared before the decoder, which is built with it and is destroyed first.
  Log log;
  PictureDecoder decoder{log};
};

TEST_F(Decoding, RefusesWhatWouldCostTooMuchBeforeDecodingIt) {
  // The cases trip different rules: 4096 × 4096 keeps within the side limit but has 16777216
  // pixels, four times the total allowed, and 2000 × 2000 fits both limits, yet is too much 20
  // times over.
  const std::pair<std::string, std::string> cases[] = {
      {test_support::png_claiming(20'000, 20'000),
       "20000 × 20000 pixels, more than 4096 on a side"},
      {test_support::png_claiming(4096, 4096), "more than 4194304 in all"},
      {test_support::jpeg_of_many_scans(), "more than 100 scans"},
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
  // Cancelling at once may leave work in hand, so the decoder is polled until idle before the flag
  // is checked.
  decoder.decode(picture.encode_png(), [&called](const DecodedPicture&) { called = true; })
      .cancel();
  while (decoder.busy()) decoder.poll();
  EXPECT_FALSE(called);
}

TEST_F(Decoding, AbandonsAPictureThatTakesLongerThanItsTime) {
  // With no time at all, even a 4 × 4 picture is given up.
  PictureDecoder hasty(log, {.most_ms = 0});
  EXPECT_THAT(wait_for(hasty, Picture::filled(4, 4).encode_png()).error,
              HasSubstr("took too long"));
}

}  // namespace
}  // namespace platform
