#include "platform/render/raster_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

#include "platform/core/error.h"
#include "platform/render/texture_cache.h"

namespace platform {
namespace {

/// Art whose drawing can be held up until the test lets it go, or that can't be drawn.
class TestArt final : public Art {
 public:
  explicit TestArt(bool held_up = false, bool broken = false)
      : held_up_(held_up), broken_(broken) {}

  const std::string& reference() const override { return reference_; }
  Rect bounds() const override { return {0, 0, 2, 2}; }
  bool covers(Vec2) const override { return true; }
  Raster rasterise(Vec2) const override {
    drawn_by = std::this_thread::get_id();
    if (held_up_) {
      started.count_down();
      go.wait();
    }
    if (broken_) throw Error(R"(art "broken": no such shape)");
    Picture picture = Picture::filled(2, 2);
    std::ranges::fill(picture.pixels, 0xff102030);
    return {std::move(picture), bounds()};
  }

  mutable std::latch started{1};
  mutable std::latch go{1};
  mutable std::atomic<std::thread::id> drawn_by;

 private:
  std::string reference_ = "test#art";
  bool held_up_;
  bool broken_;
};

RasterWorkers::Job job(const TestArt& art) { return {{&art, 0}, &art, {1, 1}}; }

// A job is made once: by a helper, or at once by the thread that can't wait for it. What a
// helper has in hand is waited for, and what it finishes for a dropped plan never comes back.
TEST(RasterWorkers, MakeEachJobOnceWhoeverGetsToItFirst) {
  RasterWorkers workers(1, true);
  const TestArt slow(true);
  const TestArt wanted;
  const TestArt later;
  workers.add(job(slow));
  slow.started.wait();
  workers.add(job(wanted));
  workers.add(job(later));

  const std::optional<RasterWorkers::Made> now = workers.finish({&wanted, 0});
  ASSERT_TRUE(now && now->texels);
  EXPECT_EQ(wanted.drawn_by, std::this_thread::get_id());
  EXPECT_EQ(now->texels->packed.unpack(), std::vector<std::uint32_t>(4, 0xff102030));
  slow.go.count_down();
  workers.wait_idle();
  std::vector<const void*> made;
  for (const auto& done : workers.take_made()) made.push_back(done.job.key.first);
  EXPECT_EQ(made, (std::vector<const void*>{&slow, &later}));
  EXPECT_NE(later.drawn_by, std::this_thread::get_id());
  EXPECT_FALSE(workers.finish({&later, 0})) << "taken already";

  const TestArt dropped(true);
  const TestArt never;
  workers.add(job(dropped));
  dropped.started.wait();
  workers.add(job(never));
  workers.clear();
  dropped.go.count_down();
  workers.wait_idle();
  EXPECT_TRUE(workers.take_made().empty());
  EXPECT_EQ(never.drawn_by, std::thread::id());
}

// Art that a helper can't draw fails where it would have failed without one: when it is taken,
// or when a frame wants it first.
TEST(RasterWorkers, ArtThatCantBeDrawnFailsOnTheDrawingThread) {
  Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  const TestArt broken(false, true);
  for (const bool wanted_first : {false, true}) {
    TextureCache cache(renderer.get());
    cache.hold(&broken, 1);
    if (!wanted_first) cache.finish_ahead();
    const auto use = [&] {
      if (!wanted_first) cache.take_made();
      cache.get(&broken, 1, true);
    };
    EXPECT_THROW(use(), Error) << wanted_first;
  }
}

}  // namespace
}  // namespace platform
