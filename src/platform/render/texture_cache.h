#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/display/graphic.h"
#include "platform/render/texture.h"

namespace platform {

/// The textures of art, texts and pictures. Each is kept at the few scales at which it is shown, in
/// steps of √2, so that zooming and tweening rasterise nothing.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// The texture for showing `graphic` at `scale` pixels to the unit. Unless `exact`, one of
  /// another scale stands in until this one has been wanted for a few frames.
  Texture& get(const Graphic& graphic, double scale, bool exact);
  /// Drops the textures of what is gone and, above the budget, those unused for longest.
  void end_frame(std::size_t budget_bytes);
  int rasterisations() const { return rasterisations_; }

 private:
  struct Version {
    std::optional<Texture> texture;
    int last_frame = -1;
    int frames_wanted = 0;
  };
  struct Entry {
    /// Texts and pictures die; art doesn't.
    std::optional<std::weak_ptr<const void>> owner;
    std::map<int, Version> by_step;
  };

  Entry& entry_of(const Graphic& graphic);
  bool worth_rasterising(Version& version);
  void evict(std::size_t budget_bytes);

  SDL_Renderer* renderer_;
  std::unordered_map<const void*, Entry> entries_;
  int frame_ = 0;
  int rasterisations_ = 0;
  std::size_t pixels_this_frame_ = 0;
};

}  // namespace platform
