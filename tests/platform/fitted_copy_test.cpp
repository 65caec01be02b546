#include "platform/render/fitted_copy.h"

#include <gtest/gtest.h>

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

  std::vector<std::uint32_t> draw(FittedCopy& copy, const Matrix& matrix, bool by_sdl = false) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    copy.draw(renderer_.get(), (by_sdl ? sdls_own_ : source_).get(), {0, 0, 40, 24}, matrix, {},
              {1, 1, 1, 1}, SDL_BLENDMODE_BLEND, &scratch_);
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

}  // namespace
}  // namespace platform
