/*
 * Keeps rasterised textures in a map from a graphic's address to its versions, one for each scale
 * step of √2. Drawing asks through `get`, which settles for a texture of another step until
 * sharpening is worth its cost, while `hold` queues versions for the helper threads and
 * `take_made` turns their results into textures. A version's `ahead` flag ties the two paths
 * together: it is set while a job is out, and a result that finds it cleared is dropped.
 * `end_frame` closes each frame, advancing the counter that ages versions and sometimes evicting
 * down to the byte budget.
 */
#include "platform/render/texture_cache.h"

#include <malloc.h>

#include <vector>

#include "platform/art/outline.h"
#include "platform/core/numbers.h"

namespace platform {
namespace {

constexpr int kFramesBeforeSharpening = 4;
constexpr std::size_t kSharpenedPixelsPerFrame = 100'000;
// Every raster costs about as much again as this many pixels do.
constexpr std::size_t kPixelsPerRaster = 20'000;
constexpr int kFramesBetweenSweeps = 48;
constexpr std::size_t kTrimmedBytes = 8 << 20;

// A texture may be stretched by up to 12 %, which doesn't show.
int step_of(double scale) { return to_int(std::ceil(2 * std::log2(scale / 1.12))); }

// Expects a text, polygon or picture: for art, `std::get` would throw, so callers deal with art
// first.
std::shared_ptr<const void> owner_of(const Graphic& graphic) {
  if (const auto* text = std::get_if<std::shared_ptr<const Text>>(&graphic)) return *text;
  if (const auto* shape = std::get_if<std::shared_ptr<const Polygon>>(&graphic)) return *shape;
  return std::get<std::shared_ptr<const Picture>>(graphic);
}

const void* key_of(const Graphic& graphic) {
  if (const auto* art = std::get_if<const Art*>(&graphic)) return *art;
  return owner_of(graphic).get();
}

// Clamping also covers a count of 0, which the library gives when it can't tell: 0 becomes -1 and
// then 1 helper. 4 cores give 3 helpers, 16 give 4.
int helpers() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), workers_(helpers(), blends_premultiplied(renderer)) {}

TextureCache::Entry& TextureCache::entry_of(const Graphic& graphic) {
  if (const auto* art = std::get_if<const Art*>(&graphic)) return entries_[*art];
  const std::shared_ptr<const void> owner = owner_of(graphic);
  Entry& entry = entries_[owner.get()];
  // A new object can get the address of a dead one. Starting the entry afresh keeps it from being
  // shown with the dead one's textures.
  if (!entry.owner || entry.owner->expired()) entry = {.owner = owner};
  return entry;
}

Texture& TextureCache::get(const Graphic& graphic, double scale, bool exact) {
  auto& versions = entry_of(graphic).by_step;
  const bool has_own_scale = std::holds_alternative<std::shared_ptr<const Picture>>(graphic);
  // With unit 1, scale 1.5 gives ceil(0.84) = step 1, made at 2^(1/2) = 1.41 and stretched by
  // about 6 %. Pictures use step 0 at every scale.
  const int step = has_own_scale ? 0 : step_of(scale / unit());

  // The nearest that is sharp enough, or else the sharpest.
  auto best = versions.end();
  // Steps come in ascending order, so `best` moves up until it reaches `step` and then stays. With
  // textures at -2, 1 and 4, step 0 picks 1 and step 5 picks 4.
  for (auto version = versions.begin(); version != versions.end(); ++version) {
    if (version->second.texture && (best == versions.end() || best->first < step)) best = version;
  }
  const bool sharp = best != versions.end() && best->first >= step;
  // One of its own step is drawn as it is, where a finer one is shrunk into a copy first.
  const bool fits = sharp && (best->first == step || best->second.held);
  // `versions[step]` may add an empty version, which is where the count of frames wanted lives.
  // Adding to a map leaves `best` valid.
  if (!fits && (exact || best == versions.end() || worth_rasterising(versions[step]))) {
    // Where the plan is about to make a sharper one, that one is made now.
    best = std::find_if(versions.lower_bound(step), versions.end(),
                        [](const auto& version) { return version.second.held; });
    if (best == versions.end()) best = versions.try_emplace(step).first;
    // Makes the step of the version found, which may be finer than `step`. From here on the
    // version has a texture, as the lines below need.
    fill(best->second, graphic, best->first);
  }
  best->second.last_frame = frame_;
  best->second.texture->shown_in(frame_);
  return *best->second.texture;
}

void TextureCache::hold(const Graphic& graphic, double scale) {
  const int step = step_of(scale / unit());
  Version& version = entry_of(graphic).by_step[step];
  version.held = true;
  // A version that is made or on its way isn't queued twice.
  if (version.texture || version.ahead) return;
  version.ahead = true;
  workers_.add({{key_of(graphic), step}, graphic, pixel_scale_ * std::exp2(step / 2.0)});
}

bool TextureCache::take_made() {
  std::vector<RasterWorkers::Made> all = workers_.take_made();
  for (RasterWorkers::Made& made : all) {
    const auto entry = entries_.find(made.job.key.first);
    // The entry may have been evicted while the helper worked; its result is then dropped, but
    // still counts for the return value.
    if (entry == entries_.end()) continue;
    const auto version = entry->second.by_step.find(made.job.key.second);
    if (version != entry->second.by_step.end()) adopt(version->second, std::move(made));
  }
  return !all.empty();
}

void TextureCache::adopt(Version& version, RasterWorkers::Made made) {
  // Clearing the flag comes first, so that a failure rethrown below doesn't leave the version
  // waiting for a job that is over. The failure of a forgotten job is never thrown.
  if (!std::exchange(version.ahead, false)) return;
  if (made.failure) std::rethrow_exception(made.failure);
  if (!version.texture) version.texture.emplace(renderer_, std::move(*made.texels), &scratch_);
}

void TextureCache::finish_ahead() { workers_.wait_idle(); }

// Both halves are needed: the queue is emptied, and with the flags down `hold` can queue the same
// versions again while `adopt` ignores late results.
void TextureCache::forget_ahead() {
  workers_.clear();
  for (auto& [key, entry] : entries_) {
    for (auto& [step, version] : entry.by_step) version.ahead = false;
  }
}

bool TextureCache::set_pixel_scale(Vec2 scale) {
  if (scale == pixel_scale_) return false;
  pixel_scale_ = scale;
  forget_ahead();
  for (auto& [key, entry] : entries_) {
    // Only the textures go. The `held` marks stay, but nothing is queued here: the next `hold` or
    // `get` makes them at the new scale.
    for (auto& [step, version] : entry.by_step) version.texture.reset();
  }
  return true;
}

void TextureCache::release_all() {
  forget_ahead();
  for (auto& [key, entry] : entries_) {
    // The textures stay and can still be drawn; they merely lose their protection from
    // `drop_unheld` and from being dropped whole in `let_go`.
    for (auto& [step, version] : entry.by_step) version.held = false;
  }
}

void TextureCache::fill(Version& version, const Graphic& graphic, int step) {
  if (version.texture) return;
  if (std::holds_alternative<const Art*>(graphic)) ++shapes_rasterised_;
  if (version.ahead) {
    std::optional<RasterWorkers::Made> made = workers_.finish({key_of(graphic), step});
    // The size is read before `adopt` moves the texels away. Waiting for a helper is charged to
    // the frame just like rasterising here.
    if (made && made->texels) pixels_this_frame_ += made->texels->packed.size() + kPixelsPerRaster;
    if (made) adopt(version, std::move(*made));
    // Where `finish` gave nothing, `adopt` hasn't cleared the flag, and the graphic is rasterised
    // below instead.
    version.ahead = false;
    if (version.texture) return;
  }
  Raster raster = rasterise(graphic, pixel_scale_ * std::exp2(step / 2.0));
  // A size of 30,000 counts as 50,000, so after two such rasters `worth_rasterising` refuses for
  // the rest of the frame.
  pixels_this_frame_ += raster.picture.pixels.size() + kPixelsPerRaster;
  version.texture.emplace(renderer_, std::move(raster), &scratch_);
}

bool TextureCache::worth_rasterising(Version& version) {
  if (version.last_frame != frame_) {
    // Counts frames in a row, once a frame however often it is asked. Wanted in frames 10 to 13, a
    // version reaches 4 in frame 13; a skipped frame starts again at 1.
    version.frames_wanted = version.last_frame == frame_ - 1 ? version.frames_wanted + 1 : 1;
    version.last_frame = frame_;
  }
  return version.frames_wanted >= kFramesBeforeSharpening &&
         pixels_this_frame_ < kSharpenedPixelsPerFrame;
}

void TextureCache::end_frame(std::size_t budget_bytes) {
  // Sweeps in frames 0, 48, 96 and so on, and at once after a frame that made more than 1,000,000
  // pixels.
  if (frame_ % kFramesBetweenSweeps == 0 || pixels_this_frame_ > 10 * kSharpenedPixelsPerFrame) {
    evict(budget_bytes);
  }
  pixels_this_frame_ = 0;
  ++frame_;
}

void TextureCache::drop_unheld() {
  for (auto& [key, entry] : entries_) {
    for (auto& [step, version] : entry.by_step) {
      if (!version.held) version = {};
    }
  }
}

void TextureCache::evict(std::size_t budget_bytes) {
  // Must come before `spare` is filled, since that points into the entries. Art has no owner and
  // is never erased here.
  std::erase_if(entries_,
                [](const auto& item) { return item.second.owner && item.second.owner->expired(); });
  std::vector<Version*> spare;
  std::size_t bytes = 0;
  for (auto& [key, entry] : entries_) {
    for (auto& [step, version] : entry.by_step) {
      if (!version.texture) continue;
      // What nearer layers hide is asked for but not drawn.
      const bool drawn = version.last_frame >= frame_ - 1 && version.texture->drawn_since_sweep();
      version.texture->sweep(drawn);
      bytes += version.texture->bytes();
      if (!drawn && version.texture->loaded()) spare.push_back(&version);
    }
  }
  let_go(spare, bytes, budget_bytes);
}

void TextureCache::keep_within(std::size_t budget_bytes) {
  std::vector<Version*> spare;
  std::size_t bytes = 0;
  for (auto& [key, entry] : entries_) {
    for (auto& [step, version] : entry.by_step) {
      if (!version.texture) continue;
      bytes += version.texture->bytes();
      // In frame 0 the bound is 0 rather than -1, or versions never drawn, whose `last_frame` is
      // -1, would count as wanted.
      const bool wanted = version.last_frame >= std::max(frame_ - 1, 0);
      if (!wanted && version.texture->loaded()) spare.push_back(&version);
    }
  }
  if (bytes > budget_bytes) let_go(spare, bytes, budget_bytes);
}

void TextureCache::let_go(std::vector<Version*>& spare, std::size_t bytes,
                          std::size_t budget_bytes) {
  // What was drawn longest ago goes first; what the plan holds is only packed away.
  std::ranges::sort(spare, {}, &Version::last_frame);
  std::size_t freed = 0;
  // Versions are emptied in place, not erased, so the other pointers stay valid. If the list runs
  // out first, the total stays above the budget.
  for (Version* version : spare) {
    // Adding `freed` to the budget, rather than taking it from `bytes`, avoids unsigned
    // wrap-around.
    if (bytes <= budget_bytes + freed) break;
    const std::size_t before = version->texture->bytes();
    if (version->held) {
      version->texture->unload();
    } else {
      *version = {};
    }
    // A held version still counts for what it keeps after `unload`.
    freed += before - (version->texture ? version->texture->bytes() : 0);
  }
  // The allocator would sit on the pages.
  if (freed > kTrimmedBytes) malloc_trim(0);
}

}  // namespace platform
