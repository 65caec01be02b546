#pragma once

#include <cstdint>
#include <vector>

#include "platform/art/art.h"
#include "platform/render/coverage.h"
#include "platform/render/fitted_copy.h"
#include "platform/render/packed_pixels.h"
#include "platform/render/sdl.h"
#include "platform/render/stepped_copies.h"

namespace platform {

/// Whether the renderer can blend pixels whose colour is premultiplied by their alpha.
bool blends_premultiplied(SDL_Renderer* renderer);

/// A raster made ready for a texture, packed: without SDL, so on any thread.
struct Texels {
  /// `premultiplied` as the renderer blends.
  Texels(Raster raster, bool premultiplied);

  int width;
  int height;
  Rect box;
  bool premultiplied;
  Coverage coverage;
  PackedPixels packed;
};

/// A raster on the graphics card.
class Texture {
 public:
  /// Pieces that turn are drawn through `scratch`, where there is one.
  Texture(SDL_Renderer* renderer, Raster raster, Scratch* scratch = nullptr);
  /// Packed, until it is first drawn.
  Texture(SDL_Renderer* renderer, Texels texels, Scratch* scratch = nullptr);

  /// In the raster's own coordinates.
  const Rect& box() const { return box_; }
  Cover cover(const Rect& place) const;
  /// `matrix` leads from the raster's own coordinates to pixels. Given `patches`, it draws only on
  /// those pixels, and then must not turn. A `stepped` matrix and alpha (stepped_copies.h) are
  /// drawn from copies kept for them.
  void draw(const Matrix& matrix, std::span<const Rect> patches, double alpha,
            const ColourEffect& effect, bool stepped = false);
  /// On patches that it wholly covers, without blending.
  void draw_opaque(const Matrix& matrix, std::span<const Rect> patches, const ColourEffect& effect,
                   bool stepped = false);
  /// What it holds while it can be drawn at once.
  std::size_t loaded_bytes() const {
    return std::size_t{4} * width_ * height_ *
               ((picture_ ? 1U : 0U) + (silhouette_ ? 1U : 0U) + (baked_ ? 1U : 0U)) +
           copy_.bytes() + added_copy_.bytes() + baked_copy_.bytes() + stepped_.bytes();
  }
  std::size_t bytes() const { return loaded_bytes() + packed_.bytes(); }
  /// Keeps only its pixels packed, until it is next drawn.
  void unload();
  bool loaded() const { return picture_ || baked_; }
  void load();
  /// Lets go of what only speeds up drawing it as it was last shown, unless it was `drawn` lately,
  /// and of its white silhouette, unless an effect has added colour since the last sweep.
  void sweep(bool drawn);
  /// Tells it which picture it is being drawn in.
  void shown_in(int frame) { frame_ = frame; }
  bool drawn_since_sweep() const { return drawn_since_sweep_; }

 private:
  enum class Pass { kOpaque, kBlended, kAdded, kBrightened };

  /// Without pixels yet.
  SdlTexture make() const;
  /// Into `texture`, which is made for this picture.
  void unpack(const PackedPixels& pixels, SDL_Texture* texture) const;
  bool unpack_in_place(const PackedPixels& pixels, SDL_Texture* texture) const;
  SdlTexture upload(const std::vector<std::uint32_t>& pixels) const;
  SDL_Texture* silhouette();
  /// Whether `effect` is drawn from pixels that have it already: in a software renderer, once it
  /// has held for a few draws.
  bool baked(const ColourEffect& effect);
  void draw_baked(const Matrix& matrix, std::span<const Rect> patches, float opacity,
                  SDL_BlendMode blending);
  /// In a software renderer, where no effect changes its colours.
  bool draws_stepped(bool stepped, const ColourEffect& effect) const;
  void draw_pass(Pass pass, const Matrix& matrix, std::span<const Rect> patches, Colour colour);
  void draw_pieces(SDL_Texture* texture, const Matrix& matrix, std::span<const Rect> patches,
                   Colour colour) const;
  void draw_quad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& part,
                 Colour colour) const;

  SDL_Renderer* renderer_;
  Scratch* scratch_;
  /// It also cuts a textured quad into whole texels, and stretches slowly; its textures stream,
  /// so that our own code can read them.
  bool software_ = false;
  int width_;
  int height_;
  Rect box_;
  SdlTexture picture_;
  PackedPixels packed_;
  /// SDL's software renderer can't blend premultiplied pixels.
  bool premultiplied_ = true;
  SDL_BlendMode blending_{};
  /// SDL can only multiply colours; what an effect adds is a second pass with a white silhouette,
  /// kept only while flashes come. A channel multiplied past 1 is the picture added onto itself.
  Coverage coverage_;
  SdlTexture silhouette_;
  bool added_since_sweep_ = false;
  bool drawn_since_sweep_ = false;
  /// Drawn from its own pixels, and from baked ones.
  bool plain_since_sweep_ = false;
  bool baked_since_sweep_ = false;
  FittedCopy copy_;
  FittedCopy added_copy_;
  /// Each pass costs as much as the first, so an effect that holds is drawn in one, from these.
  SdlTexture baked_;
  ColourEffect baked_for_;
  ColourEffect last_effect_;
  int same_effect_draws_ = 0;
  FittedCopy baked_copy_;
  SteppedCopies stepped_;
  int frame_ = 0;
};

}  // namespace platform
