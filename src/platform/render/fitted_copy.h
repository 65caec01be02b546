#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/core/matrix.h"
#include "platform/render/row_workers.h"
#include "platform/render/sdl.h"

namespace platform {

/// Rows through which pieces that turn are drawn, a band at a time. One serves all textures.
class Scratch {
 public:
  static constexpr int kRows = 128;
  /// A streaming texture at least `width` pixels wide, or null.
  SDL_Texture* band(SDL_Renderer* renderer, int width);
  RowWorkers& workers() { return workers_; }

 private:
  SdlTexture texture_;
  int width_ = 0;
  RowWorkers workers_{helpers()};
  static int helpers() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3);
  }
};

/// A texture stretched, flipped and turned as it is shown, and kept while that stays the same:
/// SDL's software renderer stretches and turns slowly, but copies whole pixels fast.
class FittedCopy {
 public:
  struct Fit {
    int width = 0;
    int height = 0;
    /// The source's size within the copy.
    int inner_width = 0;
    int inner_height = 0;
    double degrees = 0;
    int flip = 0;
    bool operator==(const Fit&) const = default;
    bool plain() const { return degrees == 0 && flip == 0; }
    /// Where the copy lies with its centre at `centre`.
    SDL_Rect around(Vec2 centre) const {
      return {static_cast<int>(std::round(centre.x - width / 2.0)),
              static_cast<int>(std::round(centre.y - height / 2.0)), width, height};
    }
    /// Where the source lies in a copy whose corner is at `x`, `y`.
    SDL_Rect inner_at(int x, int y) const {
      return {x + (width - inner_width) / 2, y + (height - inner_height) / 2, inner_width,
              inner_height};
    }
    /// Stretches, turns and flips `source` onto `inner`.
    void copy(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& inner) const;
    /// From the copy's pixels to those of a source `width` by `height`.
    Matrix to_source(int width, int height) const;
  };

  static Fit fit_of(const Rect& box, const Matrix& matrix);
  /// Runs `draw` clipped to each of `patches` in turn, or once unless there are any.
  static void in_patches(SDL_Renderer* renderer, std::span<const Rect> patches,
                         const std::function<void()>& draw);

  /// Draws `source`, which covers `box`, where `matrix` puts it: on `patches` only, unless none.
  /// A source that is streaming is turned by our own code, through `scratch` where it is drawn
  /// straight, which then must not be null. `frame` counts the pictures drawn, so that a fit drawn
  /// twice in one, opaque and blended, isn't taken as one that holds.
  void draw(SDL_Renderer* renderer, SDL_Texture* source, const Rect& box, const Matrix& matrix,
            std::span<const Rect> patches, Colour colour, SDL_BlendMode blending,
            Scratch* scratch = nullptr, int frame = 0);
  void forget() { copy_.reset(); }
  std::size_t bytes() const { return copy_ ? std::size_t{4} * fit_.width * fit_.height : 0; }

 private:
  void make(SDL_Renderer* renderer, SDL_Texture* source, const Fit& fit, Scratch* scratch);
  /// Into a streaming copy, by our own code; false if the source can't be read.
  bool resample_into_copy(SDL_Renderer* renderer, SDL_Texture* source, const Fit& fit,
                          Scratch* scratch);
  /// Draws the part of the fit at `place` that `patches` let through, by our own code.
  static bool resample_onto(SDL_Renderer* renderer, SDL_Texture* source, const Fit& fit,
                            const SDL_Rect& place, std::span<const Rect> patches, Colour colour,
                            SDL_BlendMode blending, Scratch& scratch);
  /// The pixels of `patches` that the renderer's clip lets through, or all that it does.
  static std::vector<SDL_Rect> parts_of(SDL_Renderer* renderer, std::span<const Rect> patches);
  static bool crosses_edge(SDL_Renderer* renderer, const SDL_Rect& place);

  SdlTexture copy_;
  bool copy_streams_ = false;
  /// What the copy is made for, and what the last frame wanted.
  Fit fit_;
  Fit wanted_;
  int wanted_since_ = 0;
};

}  // namespace platform
