#include "platform/render/fitted_copy.h"

#include <numbers>
#include <utility>

namespace platform {
namespace {

int whole(double value) { return static_cast<int>(std::round(value)); }

Uint8 byte(float value) { return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); }

/// What a change of render target would lose.
class KeptClip {
 public:
  explicit KeptClip(SDL_Renderer* renderer)
      : renderer_(renderer), target_(SDL_GetRenderTarget(renderer)) {
    SDL_RenderGetClipRect(renderer, &clip_);
    clipped_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  }
  KeptClip(const KeptClip&) = delete;
  KeptClip& operator=(const KeptClip&) = delete;
  ~KeptClip() {
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_;
  SDL_Rect clip_{};
  bool clipped_ = false;
};

void set_look(SDL_Texture* texture, Colour colour, SDL_BlendMode blending) {
  SDL_SetTextureBlendMode(texture, blending);
  SDL_SetTextureColorMod(texture, byte(colour.r), byte(colour.g), byte(colour.b));
  SDL_SetTextureAlphaMod(texture, byte(colour.a));
}

}  // namespace

// The matrix as a stretch along each axis and then a turn; a shear is lost.
FittedCopy::Fit FittedCopy::fit_of(const Rect& box, const Matrix& matrix) {
  const bool turned = matrix.b != 0 || matrix.c != 0;
  const double across = turned ? std::hypot(matrix.a, matrix.b) : std::abs(matrix.a);
  const double down = turned ? (matrix.a * matrix.d - matrix.b * matrix.c) / across : matrix.d;
  Fit fit{.inner_width = std::max(1, whole(box.width * across)),
          .inner_height = std::max(1, whole(box.height * std::abs(down))),
          .degrees = turned ? std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi : 0,
          .flip = (!turned && matrix.a < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                  (down < 0 ? SDL_FLIP_VERTICAL : 0)};
  const double turn = fit.degrees * std::numbers::pi / 180;
  const double cos = std::abs(std::cos(turn));
  const double sin = std::abs(std::sin(turn));
  fit.width = turned ? static_cast<int>(std::ceil(fit.inner_width * cos + fit.inner_height * sin))
                     : fit.inner_width;
  fit.height = turned ? static_cast<int>(std::ceil(fit.inner_width * sin + fit.inner_height * cos))
                      : fit.inner_height;
  return fit;
}

void FittedCopy::make(SDL_Renderer* renderer, SDL_Texture* source, const Fit& fit) {
  if (!copy_ || fit.width != fit_.width || fit.height != fit_.height) {
    copy_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  fit.width, fit.height));
  }
  fit_ = fit;
  if (!copy_) return;
  const KeptClip kept(renderer);
  SDL_BlendMode blending{};
  SDL_GetTextureBlendMode(source, &blending);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetRenderTarget(renderer, copy_.get());
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  fit.copy(renderer, source, fit.inner_at(0, 0));
  SDL_SetTextureBlendMode(source, blending);
}

void FittedCopy::Fit::copy(SDL_Renderer* renderer, SDL_Texture* source,
                           const SDL_Rect& inner) const {
  if (plain()) {
    SDL_RenderCopy(renderer, source, nullptr, &inner);
  } else {
    SDL_RenderCopyEx(renderer, source, nullptr, &inner, degrees, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  }
}

void FittedCopy::draw(SDL_Renderer* renderer, SDL_Texture* source, const Rect& box,
                      const Matrix& matrix, std::span<const Rect> patches, Colour colour,
                      SDL_BlendMode blending) {
  const Fit fit = fit_of(box, matrix);
  const Vec2 centre = matrix.apply(box.centre());
  const SDL_Rect place{whole(centre.x - fit.width / 2.0), whole(centre.y - fit.height / 2.0),
                       fit.width, fit.height};
  // The source where the copy has it, so that a piece doesn't twitch as it stops or starts turning.
  const SDL_Rect inner = fit.inner_at(place.x, place.y);
  // The first fit is copied, since one texture may serve several pieces that stay as they are.
  // After that, while it grows or turns from frame to frame, a copy would serve one frame only, and
  // making it costs twice a direct draw. But SDL stretches or turns all of what it draws once for
  // each patch that crosses it, and so that is copied first all the same.
  const bool settled = std::exchange(wanted_, fit) == fit;
  const bool patchy = patches.size() > 1 && (!fit.plain() || crosses_edge(renderer, inner));
  int width = 0;
  int height = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
  // Shown at its own size, it needs no copy.
  if (fit.plain() && fit.width == width && fit.height == height) {
    copy_.reset();
  } else if (!copy_ || (fit != fit_ && (settled || patchy))) {
    make(renderer, source, fit);
  }
  if (!copy_ || fit != fit_) {
    SDL_BlendMode kept{};
    SDL_GetTextureBlendMode(source, &kept);
    set_look(source, colour, blending);
    in_patches(renderer, patches, [&] { fit.copy(renderer, source, inner); });
    SDL_SetTextureBlendMode(source, kept);
    return;
  }
  set_look(copy_.get(), colour, blending);
  in_patches(renderer, patches, [&] { SDL_RenderCopy(renderer, copy_.get(), nullptr, &place); });
}

bool FittedCopy::crosses_edge(SDL_Renderer* renderer, const SDL_Rect& place) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return place.x < 0 || place.y < 0 || place.x + place.w > width || place.y + place.h > height;
}

void FittedCopy::in_patches(SDL_Renderer* renderer, std::span<const Rect> patches,
                            const std::function<void()>& draw) {
  if (patches.empty()) {
    draw();
    return;
  }
  SDL_Rect view{};
  SDL_RenderGetClipRect(renderer, &view);
  for (const Rect& patch : patches) {
    const SDL_Rect part{whole(patch.x), whole(patch.y), whole(patch.right()) - whole(patch.x),
                        whole(patch.bottom()) - whole(patch.y)};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&part, &view, &shown)) continue;
    SDL_RenderSetClipRect(renderer, &shown);
    draw();
  }
  SDL_RenderSetClipRect(renderer, &view);
}

}  // namespace platform
