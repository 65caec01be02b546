#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/packed_pixels.h"
#include "platform/render/texture_cache.h"

namespace platform {
namespace {

TEST(PackedPixels, GivesBackWhatItPacked) {
  const std::vector<std::vector<std::uint32_t>> cases = {
      {},
      {7},
      {1, 2},
      {5, 5, 5},
      {1, 2, 3, 3, 3, 3, 4, 5, 5, 6, 6, 6},
      std::vector<std::uint32_t>(100'000, 0xff336699),
  };
  for (const auto& pixels : cases) EXPECT_EQ(PackedPixels(pixels).unpack(), pixels);
  // Clear margins and filled insides are most of what art holds.
  std::vector<std::uint32_t> art(512 * 512, 0);
  for (std::size_t i = 512 * 100; i < 512 * 400; ++i) art[i] = i % 512 < 300 ? 0xffc04020 : i;
  const PackedPixels packed(art);
  EXPECT_EQ(packed.unpack(), art);
  EXPECT_LT(packed.bytes(), art.size() * 4 / 2);
}

/// A software renderer on a plain surface.
class TextureBudget : public testing::Test {
 protected:
  std::uint32_t draw(TextureCache& cache, const Graphic& graphic, const ColourEffect& effect = {}) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    cache.get(graphic, 1, true).draw({}, {}, 1, effect);
    SDL_RenderFlush(renderer_.get());
    return static_cast<const std::uint32_t*>(surface_->pixels)[8 * 16 + 8];
  }

  static Graphic picture(std::uint32_t colour, int side = 16) {
    Picture picture = Picture::filled(side, side);
    std::ranges::fill(picture.pixels, colour);
    return std::make_shared<const Picture>(std::move(picture));
  }

  Owned<SDL_Surface, SDL_FreeSurface> surface_{
      SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
};

// Past the budget, held textures drawn longest ago are packed away, and come back as they were.
TEST_F(TextureBudget, LetsGoOfWhatWasDrawnLongestAgoAndBringsItBack) {
  TextureCache cache(renderer_.get());
  const Graphic old = picture(0xff20c040);
  const Graphic recent = picture(0xffc02040);
  const Graphic unheld = picture(0xff2040c0);
  cache.hold(old, 1);
  cache.hold(recent, 1);
  const Texture& old_texture = cache.get(old, 1, true);
  EXPECT_EQ(draw(cache, old), 0xff20c040);
  const std::size_t old_bytes = old_texture.bytes();
  for (int frame = 0; frame < 3; ++frame) {
    cache.end_frame(1 << 20);
    draw(cache, unheld);
  }
  cache.end_frame(1 << 20);
  const Texture& recent_texture = cache.get(recent, 1, true);
  EXPECT_EQ(draw(cache, recent), 0xffc02040);
  cache.end_frame(1 << 20);

  cache.evict(0);
  EXPECT_FALSE(old_texture.loaded());
  EXPECT_LT(old_texture.bytes(), old_bytes / 4);
  EXPECT_TRUE(recent_texture.loaded()) << "drawn in the frame before";
  EXPECT_EQ(draw(cache, old), 0xff20c040);
}

// A level's art is made all at once, under the curtain: it stays packed until it is first drawn.
TEST_F(TextureBudget, KeepsWhatThePlanMakesPackedUntilItIsDrawn) {
  TextureCache cache(renderer_.get());
  const Graphic shown = picture(0xff20c040);
  const Graphic planned = picture(0xffc02040);
  cache.hold(planned, 1);
  EXPECT_EQ(draw(cache, shown), 0xff20c040);
  cache.finish_ahead();
  EXPECT_TRUE(cache.take_made());
  EXPECT_FALSE(cache.get(planned, 1, true).loaded());
  EXPECT_EQ(draw(cache, planned), 0xffc02040);
  EXPECT_TRUE(cache.get(planned, 1, true).loaded());
}

// Scenery's tint holds: a large picture is drawn from pixels baked with it from the first, made
// from its packed pixels, and baked again at once when it is next drawn after it was let go.
// Neither its plain pixels nor a silhouette for what the tint adds are held meanwhile.
TEST_F(TextureBudget, ALargePictureUnderAnEffectHoldsOnlyItsBakedPixels) {
  TextureCache cache(renderer_.get());
  const Graphic large = picture(0xff408020, 600);
  const Graphic small = picture(0xff408020);
  const ColourEffect tint{.keep = 0.5F, .add = {0.2F, 0.1F, 0}};
  // Drawn in passes, a small one shows the same.
  const std::uint32_t in_passes = draw(cache, small, tint);
  Texture& texture = cache.get(large, 1, true);
  for (int time = 0; time < 2; ++time) {
    const std::uint32_t baked = draw(cache, large, tint);
    for (const int shift : {0, 8, 16}) {
      EXPECT_NEAR(baked >> shift & 0xff, in_passes >> shift & 0xff, 2) << shift;
      EXPECT_NEAR(baked >> shift & 0xff, 0x535a10U >> shift & 0xff, 1) << shift;
    }
    texture.sweep(true);
    EXPECT_EQ(texture.loaded_bytes(), std::size_t{4} * 600 * 600) << time;
    texture.unload();
  }
}

}  // namespace
}  // namespace platform
