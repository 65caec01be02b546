#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "platform/render/fitted_copy.h"

namespace platform {

/// Where `matrix` puts art, moved to the nearest of fine steps of size and turn about `pivot`, and
/// without shear: a busy effect passes through the same steps each time it plays, so that copies
/// made for one serve all. Sizes are 4.4 % apart, turns 2.5 degrees.
Matrix stepped(const Matrix& matrix, Vec2 pivot);
/// The nearest of 32 steps.
double stepped(double alpha);

/// Copies of one texture at the steps at which it is drawn, each made once and kept while it is
/// drawn, so that a frame only copies whole pixels that need no tint.
class SteppedCopies {
 public:
  /// Draws `source`, which covers `box`, where a stepped `matrix` puts it, on `patches` only
  /// unless none. `source` must be streaming.
  void draw(SDL_Renderer* renderer, SDL_Texture* source, const Rect& box, const Matrix& matrix,
            std::span<const Rect> patches, double alpha, SDL_BlendMode blending, Scratch* scratch);
  /// Lets go of the copies not drawn since the last sweep.
  void sweep();
  void forget() {
    copies_.clear();
    bytes_ = 0;
  }
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return copies_.size(); }

 private:
  struct Key {
    int width = 0;
    int height = 0;
    int inner_width = 0;
    int inner_height = 0;
    long turn = 0;
    int flip = 0;
    int alpha = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Copy {
    SdlTexture texture;
    std::size_t bytes = 0;
    /// The draw at which it was last used.
    std::uint64_t used = 0;
    bool drawn = true;
  };

  static SdlTexture make(SDL_Renderer* renderer, SDL_Texture* source, const FittedCopy::Fit& fit,
                         std::uint8_t alpha, Scratch* scratch);
  void keep_within_limit();

  std::map<Key, Copy> copies_;
  std::size_t bytes_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace platform
