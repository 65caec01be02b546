#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/graphic.h"
#include "platform/render/raster_workers.h"
#include "platform/render/texture.h"

namespace platform {

/// The textures of art, texts, pictures and polygons. Each is kept at the few scales at which it is
/// shown, in steps of √2, so that zooming and tweening rasterise nothing.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);

  /// The texture for showing `graphic` at `scale` pixels to the unit. Unless `exact`, one of
  /// another scale stands in until this one has been wanted for a few frames.
  Texture& get(const Graphic& graphic, double scale, bool exact);
  /// Keeps the texture for this scale and lets it serve for all smaller ones. It is made on helper
  /// threads, in the order held, unless a frame wants it first.
  void hold(const Graphic& graphic, double scale);
  /// Makes textures of what the helpers have made, and says whether there was any.
  bool take_made();
  /// Lets go of all that is held, and of what is being made for it.
  void release_all();
  /// Returns once the helpers have done all that is held, or dropped it: before the art goes.
  void finish_ahead();
  /// The window's pixels to a unit across and down, which its steps are counted from, so that what
  /// is shown at the stage's own scale is rasterised at the window's, however uneven. Scales are in
  /// the larger of the two. Lets go of all textures when it changes, and then gives true.
  bool set_pixel_scale(Vec2 scale);
  /// Drops the textures of what is gone and, above the budget, those drawn longest ago; of held
  /// ones, only what can be made again at once from their packed pixels.
  void evict(std::size_t budget_bytes);
  /// Lets go as `evict` does, of what wasn't wanted in this frame or the last, without a sweep: so
  /// that a level's art, made all at once, stays within the budget as it is made.
  void keep_within(std::size_t budget_bytes);
  /// Drops all that isn't held.
  void drop_unheld();
  /// Evicts now and then.
  void end_frame(std::size_t budget_bytes);
  /// Shapes that drawing has rasterised or waited for, rather than the helpers ahead of it.
  int shapes_rasterised() const { return shapes_rasterised_; }

 private:
  struct Version {
    std::optional<Texture> texture;
    int last_frame = -1;
    int frames_wanted = 0;
    bool held = false;
    /// Being made on a helper thread.
    bool ahead = false;
  };
  struct Entry {
    /// Texts, pictures and polygons die; art doesn't.
    std::optional<std::weak_ptr<const void>> owner;
    std::map<int, Version> by_step;
  };

  Entry& entry_of(const Graphic& graphic);
  void fill(Version& version, const Graphic& graphic, int step);
  void adopt(Version& version, RasterWorkers::Made made);
  void forget_ahead();
  bool worth_rasterising(Version& version);
  void let_go(std::vector<Version*>& spare, std::size_t bytes, std::size_t budget_bytes);
  double unit() const { return std::max(pixel_scale_.x, pixel_scale_.y); }

  SDL_Renderer* renderer_;
  Scratch scratch_;
  RasterWorkers workers_;
  std::unordered_map<const void*, Entry> entries_;
  int frame_ = 0;
  int shapes_rasterised_ = 0;
  std::size_t pixels_this_frame_ = 0;
  Vec2 pixel_scale_{1, 1};
};

}  // namespace platform
