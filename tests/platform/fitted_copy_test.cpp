#include "platform/render/fitted_copy.h"
#include "platform/render/stepped_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr int kSide = 160;

/// A software renderer on a plain surface, with a lopsided picture to turn.
class FittedCopyTest : public testing::Test {
 protected:
  FittedCopyTest() {
    std::vector<std::uint32_t> pixels(40 * 24, 0xff2060c0);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x) pixels[y * 40 + x] = 0xfff0d020;
    for (int x = 0; x < 40; ++x) pixels[23 * 40 + x] = 0;
    for (SDL_Texture* source : {source_.get(), sdls_own_.get()}) {
      SDL_UpdateTexture(source, nullptr, pixels.data(), 40 * 4);
      SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
    }
  }

  /// A picture of its own, unless `again`.
  std::vector<std::uint32_t> draw(FittedCopy& copy, const Matrix& matrix, bool by_sdl = false,
                                  bool again = false, std::span<const Rect> patches = {}) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (!again) ++frame_;
    copy.draw(renderer_.get(), (by_sdl ? sdls_own_ : source_).get(), {0, 0, 40, 24}, matrix,
              patches, {1, 1, 1, 1}, SDL_BLENDMODE_BLEND, &scratch_, frame_);
    SDL_RenderFlush(renderer_.get());
    const auto* pixels = static_cast<const std::uint32_t*>(surface_->pixels);
    return {pixels, pixels + kSide * kSide};
  }

  std::vector<std::uint32_t> draw(SteppedCopies& copies, const Matrix& matrix, double alpha) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    copies.draw(renderer_.get(), source_.get(), {0, 0, 40, 24}, matrix, {}, alpha,
                SDL_BLENDMODE_BLEND, &scratch_);
    SDL_RenderFlush(renderer_.get());
    const auto* pixels = static_cast<const std::uint32_t*>(surface_->pixels);
    return {pixels, pixels + kSide * kSide};
  }

  Owned<SDL_Surface, SDL_FreeSurface> surface_{
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
  // Streaming, as the software renderer's textures are, so that our own code turns it.
  SdlTexture source_{SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, 40, 24)};
  /// One that only SDL can turn.
  SdlTexture sdls_own_{SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, 40, 24)};
  Scratch scratch_;
  int frame_ = 0;
};

int unlike(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>(a[i] >> shift & 0xff) -
                   static_cast<int>(b[i] >> shift & 0xff)) > 60) {
        ++count;
        break;
      }
    }
  }
  return count;
}

/// Where the picture lies, or its yellow corner.
Vec2 centre_of(const std::vector<std::uint32_t>& pixels, bool yellow) {
  Vec2 sum;
  int count = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t pixel = pixels[i];
    const bool shown =
        yellow ? (pixel >> 16 & 0xff) > 160 && (pixel & 0xff) < 100 : (pixel & 0xffffff) != 0;
    if (!shown) continue;
    sum = sum + Vec2{static_cast<double>(i % kSide), static_cast<double>(i / kSide)};
    ++count;
  }
  return sum * (1.0 / std::max(count, 1));
}

// A piece drawn straight while it turns must not move when it settles and is drawn from its copy.
TEST_F(FittedCopyTest, APieceLandsOnTheSamePixelsDrawnStraightOrFromItsCopy) {
  struct Case {
    Vec2 at;
    Vec2 scale;
    double degrees;
  };
  const Case cases[] = {{{80, 80}, {1.7, 1.7}, 0},        {{80.4, 79.6}, {2.2, 1.3}, 0},
                        {{80, 80}, {1.5, 1.5}, 33},       {{80.5, 80.5}, {-1.8, 1.8}, 0},
                        {{81.3, 78.8}, {1.6, -1.2}, -71}, {{6, 9}, {2, 2}, 148},
                        {{150, 152}, {1.9, 1.4}, 17}};
  for (const Case& c : cases) {
    FittedCopy copy;
    const Matrix wanted =
        Matrix::placing(c.at, c.scale, c.degrees) * Matrix::placing({-20, -12}, {1, 1});
    // A first fit takes the copy; the next, new, is drawn straight; asked again, it is copied.
    draw(copy, Matrix::placing(c.at, {0.5, 0.5}, c.degrees + 90));
    const auto straight = draw(copy, wanted);
    const auto copied = draw(copy, wanted);
    EXPECT_LT(unlike(straight, copied), 40) << c.at.x << " " << c.degrees;
    EXPECT_GT(unlike(straight, draw(copy, Matrix::placing(c.at, {0.5, 0.5}, 0))), 200);
    // Our own turn, drawn straight and copied, puts it where SDL's own does.
    FittedCopy by_sdl;
    const auto theirs = draw(by_sdl, wanted, true);
    for (const bool yellow : {false, true}) {
      const Vec2 ours = centre_of(straight, yellow);
      EXPECT_LT((ours - centre_of(theirs, yellow)).length(), 1.5) << c.at.x << " " << c.degrees;
      EXPECT_LT((ours - centre_of(copied, yellow)).length(), 0.5) << c.at.x << " " << c.degrees;
    }
  }
}

// Drawn twice in each picture, opaque and blended, a piece that grows from one picture to the next
// is no piece that holds: a copy for it would serve one picture only.
TEST_F(FittedCopyTest, ACopyIsRemadeOnlyForAFitThatHoldsFromOnePictureToTheNext) {
  FittedCopy copy;
  const auto at_scale = [](double scale) {
    return Matrix::placing({80, 80}, {scale, scale}) * Matrix::placing({-20, -12}, {1, 1});
  };
  draw(copy, at_scale(1.1));
  const std::size_t first = copy.bytes();
  for (const double scale : {1.3, 1.5, 1.7}) {
    draw(copy, at_scale(scale));
    draw(copy, at_scale(scale), false, true);
    EXPECT_EQ(copy.bytes(), first) << scale;
  }
  draw(copy, at_scale(1.7));
  EXPECT_GT(copy.bytes(), 2 * first);
}

// Turned, a piece is drawn by our own code a band of rows at a time, each band over the columns of
// all the patches in it: what each patch shows is what the whole would, and nothing lies outside.
TEST_F(FittedCopyTest, APieceTurnedInPatchesShowsInEachWhatTheWholeWould) {
  const Matrix turned =
      Matrix::placing({80, 80}, {3.2, 3.4}, 27) * Matrix::placing({-20, -12}, {1, 1});
  const Rect patches[] = {{20, 10, 16, 140}, {44, 30, 8, 120}, {52, 60, 68, 12}, {120, 0, 40, 160}};
  FittedCopy whole_copy;
  draw(whole_copy, Matrix::placing({80, 80}, {0.5, 0.5}));
  const auto whole = draw(whole_copy, turned);
  FittedCopy patchy;
  draw(patchy, Matrix::placing({80, 80}, {0.5, 0.5}));
  const auto in_patches = draw(patchy, turned, false, false, patches);
  int shown = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool inside = std::ranges::any_of(patches, [&](const Rect& patch) {
        return patch.contains({x + 0.5, y + 0.5});
      });
      const std::uint32_t pixel = in_patches[y * kSide + x];
      // Stepped from another column, the source's coordinates may round apart.
      const std::uint32_t wanted = inside ? whole[y * kSide + x] : 0xff000000;
      for (const int shift : {0, 8, 16, 24}) {
        EXPECT_NEAR(pixel >> shift & 0xff, wanted >> shift & 0xff, 2) << x << " " << y;
      }
      shown += inside && (pixel & 0xffffff) != 0;
    }
  }
  EXPECT_GT(shown, 3000);
}

TEST(Stepped, NearbySizesAndTurnsMeetAtOneStepThatKeepsThePivotAndFlips) {
  const Vec2 pivot{20, 12};
  const auto placed = [&](Vec2 scale, double degrees) {
    return Matrix::placing({60, 50}, scale, degrees) * Matrix::placing(pivot * -1, {1, 1});
  };
  struct Case {
    Vec2 scale;
    double degrees;
    /// The other, a little larger or smaller, in the same shape.
    double resize;
    double other_degrees;
  };
  const Case cases[] = {{{1.47, 1.47}, 20.3, 1.0068, 20.6},
                        {{-1.2, 0.9}, 0, 1.004, 0},
                        {{2.4, -2.25}, -61.1, 0.997, -60.9}};
  for (const auto& [scale, degrees, resize, other_degrees] : cases) {
    const Matrix one = stepped(placed(scale, degrees), pivot);
    const Matrix other = stepped(placed(scale * resize, other_degrees), pivot);
    for (const auto& [a, b] :
         {std::pair{one.a, other.a}, {one.b, other.b}, {one.c, other.c}, {one.d, other.d}}) {
      EXPECT_NEAR(a, b, 1e-9) << degrees;
    }
    const Vec2 at = one.apply(pivot);
    EXPECT_NEAR(at.x, 60, 1e-9);
    EXPECT_NEAR(at.y, 50, 1e-9);
    // Within half a step of the size and turn asked for, flipped as it was.
    const double size = std::sqrt(std::abs(one.a * one.d - one.b * one.c));
    EXPECT_NEAR(size / std::sqrt(std::abs(scale.x * scale.y)), 1, 0.022) << degrees;
    EXPECT_EQ(one.a * one.d - one.b * one.c < 0, scale.x * scale.y < 0);
    if (degrees == 0) {
      EXPECT_EQ(one.b, 0);
      EXPECT_EQ(one.c, 0);
    }
  }
  EXPECT_DOUBLE_EQ(stepped(0.49), 0.5);
  EXPECT_DOUBLE_EQ(stepped(0.01), 0);
}

TEST_F(FittedCopyTest, StepsAreCopiedOnceEachWithTheirFadeAndLandWhereAFittedCopyWould) {
  const Vec2 pivot{20, 12};
  const auto placed = [&](double scale, double degrees) {
    return stepped(
        Matrix::placing({80, 80}, {scale, scale}, degrees) * Matrix::placing(pivot * -1, {1, 1}),
        pivot);
  };
  SteppedCopies copies;
  for (const auto& [matrix, alpha] : {std::pair{placed(1.7, 0), 1.0}, {placed(1.6, 33), 0.5}}) {
    FittedCopy fitted;
    const auto from_copy = draw(copies, matrix, alpha);
    const auto shade = static_cast<float>(alpha);
    SDL_RenderClear(renderer_.get());
    fitted.draw(renderer_.get(), source_.get(), {0, 0, 40, 24}, matrix, {}, {1, 1, 1, shade},
                SDL_BLENDMODE_BLEND, &scratch_);
    SDL_RenderFlush(renderer_.get());
    const auto* pixels = static_cast<const std::uint32_t*>(surface_->pixels);
    EXPECT_LT(unlike(from_copy, {pixels, pixels + kSide * kSide}), 30) << alpha;
  }
  EXPECT_EQ(copies.count(), 2U);
  // Again, and a step that its neighbour shares: no new copy. A fade of its own is one.
  draw(copies, placed(1.6, 33), 0.5);
  draw(copies, placed(1.605, 33.4), 0.5);
  EXPECT_EQ(copies.count(), 2U);
  const auto faded = draw(copies, placed(1.6, 33), 0.25);
  EXPECT_EQ(copies.count(), 3U);
  // The picture's blue, a quarter shown over black.
  const std::uint32_t centre = faded[80 * kSide + 80];
  EXPECT_NEAR(static_cast<int>(centre & 0xff), 0xc0 / 4, 3);
  // A sweep keeps what was drawn since the last, and then only what is drawn again.
  copies.sweep();
  EXPECT_EQ(copies.count(), 3U);
  draw(copies, placed(1.7, 0), 1);
  copies.sweep();
  EXPECT_EQ(copies.count(), 1U);
  const FittedCopy::Fit kept = FittedCopy::fit_of({0, 0, 40, 24}, placed(1.7, 0));
  EXPECT_EQ(copies.bytes(), std::size_t{4} * kept.width * kept.height);
}

}  // namespace
}  // namespace platform
