#include "platform/render/resample.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr int kSide = 4;

std::vector<std::uint32_t> resampled(const std::vector<std::uint32_t>& source,
                                     const Matrix& to_source, std::uint32_t tint = 0xffffffff) {
  std::vector<std::uint32_t> target(kSide * kSide, 0x12345678);
  resample({source.data(), kSide, kSide, kSide}, to_source, {target.data(), kSide, kSide, kSide},
           tint);
  return target;
}

TEST(Resample, CopiesInPlaceBlendsBetweenPixelsAndFadesAtTheEdge) {
  std::vector<std::uint32_t> source(kSide * kSide, 0xff000000);
  for (int y = 0; y < kSide; ++y) source[y * kSide + 1] = 0xffc080ff;
  source[kSide * kSide - 1] = 0x80204060;

  EXPECT_EQ(resampled(source, {}), source);
  // Half a pixel to the right: each pixel is half its own and half the next one's.
  const auto halfway = resampled(source, Matrix::placing({0.5, 0}, {1, 1}));
  EXPECT_EQ(halfway[0], 0xff60407f);
  EXPECT_EQ(halfway[1], 0xff60407f);
  // The last column is half past the edge: as coloured, half as opaque.
  EXPECT_EQ(halfway[kSide - 1], 0x7f000000);
  EXPECT_EQ(halfway[kSide * kSide - 1], 0x40204060);
  // Turned a quarter about the centre, the bright column becomes the second row from the bottom.
  const auto turned = resampled(source, Matrix::placing({kSide / 2.0, kSide / 2.0}, {1, 1}, 90) *
                                            Matrix::placing({-kSide / 2.0, -kSide / 2.0}, {1, 1}));
  for (int x = 0; x < kSide; ++x) EXPECT_EQ(turned[(kSide - 2) * kSide + x], 0xffc080ff) << x;
  // A tint scales each channel; one of alpha alone keeps the colour.
  EXPECT_EQ(resampled(source, {}, 0x80ffffff)[1], 0x80c080ff);
  EXPECT_EQ(resampled(source, {}, 0xff808080)[1], 0xff604080);
  // Wholly past the source, all is clear, whatever the target held.
  for (const std::uint32_t pixel : resampled(source, Matrix::placing({9, -7}, {1, 1})))
    EXPECT_EQ(pixel, 0U);
}

}  // namespace
}  // namespace platform
