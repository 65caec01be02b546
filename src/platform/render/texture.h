#pragma once

#include <cstdint>
#include <vector>

#include "platform/art/art.h"
#include "platform/render/sdl.h"

namespace platform {

/// A raster on the graphics card.
class Texture {
 public:
  Texture(SDL_Renderer* renderer, Raster raster);

  /// `matrix` leads from the raster's own coordinates to pixels.
  void draw(const Matrix& matrix, double alpha, const ColourEffect& effect);
  std::size_t bytes() const { return coverage_.size() * (silhouette_ ? 9 : 5); }

 private:
  SdlTexture upload(const std::vector<std::uint32_t>& pixels) const;
  SDL_Texture* silhouette();
  void draw_quad(SDL_Texture* texture, const Matrix& matrix, Colour colour) const;

  SDL_Renderer* renderer_;
  int width_;
  int height_;
  Rect box_;
  SdlTexture picture_;
  /// SDL's software renderer can't blend premultiplied pixels.
  bool premultiplied_ = true;
  /// SDL can only multiply colours; what an effect adds is a second pass with a white silhouette.
  std::vector<std::uint8_t> coverage_;
  SdlTexture silhouette_;
};

}  // namespace platform
