/*
 * Draws a texture stretched, flipped and turned, and decides at each draw whether to paint the
 * source directly or through a copy held at the shown size. A matrix is first reduced to a fit;
 * draw() compares it with the fit of the held copy and with the one last wanted, then makes a
 * copy, resamples straight onto the screen, or lets SDL do the work. A source that can be locked
 * is resampled by our own code, and make() falls back on an SDL render target otherwise. Fits
 * alone decide whether a copy is stale, so new pixels in the source need a forget().
 */
#include "platform/render/fitted_copy.h"

#include <algorithm>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/render/resample.h"

namespace platform {
namespace {

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int whole(double value) { return static_cast<int>(std::round(value)); }

// Clamps before scaling, as a colour effect may push a channel past 1. The added half makes the
// cast round: 0.5 becomes 128.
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
  // The target goes back first, because SDL applies a clip to whichever target is current. The
  // other way round, the old clip would land on the copy.
  ~KeptClip() {
    SDL_SetRenderTarget(renderer_, target_);
    // A null rectangle turns clipping off, which isn't the same as an empty clip.
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_;
  SDL_Rect clip_{};
  bool clipped_ = false;
};

// The clip cut down to the current target's output, or the whole output when clipping is off. If
// the two don't meet, the result is an empty rectangle.
SDL_Rect clip_of(SDL_Renderer* renderer) {
  SDL_Rect output{};
  SDL_GetRendererOutputSize(renderer, &output.w, &output.h);
  if (SDL_RenderIsClipEnabled(renderer) != SDL_TRUE) return output;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer, &clip);
  SDL_Rect shown{};
  return SDL_IntersectRect(&clip, &output, &shown) ? shown : SDL_Rect{};
}

/// The columns that `parts` cover, merged, from `left`.
std::vector<Span> columns_of(std::vector<SDL_Rect> parts, int left) {
  // Once sorted by left edge, a part can only join the last span or start a new one. Parts at 10
  // (5 wide) and 15 (3 wide), with `left` 10, give 0 to 5 and 5 to 8, which touch and merge into 0
  // to 8.
  std::ranges::sort(parts, {}, &SDL_Rect::x);
  std::vector<Span> spans;
  for (const SDL_Rect& part : parts) {
    const Span span{part.x - left, part.x + part.w - left};
    if (!spans.empty() && span.first <= spans.back().end) {
      // A part may lie wholly within the last span, so the end must not move back.
      spans.back().end = std::max(spans.back().end, span.end);
    } else {
      spans.push_back(span);
    }
  }
  return spans;
}

// These settings stay on the texture after the draw, so they are set anew before each use.
void set_look(SDL_Texture* texture, Colour colour, SDL_BlendMode blending) {
  SDL_SetTextureBlendMode(texture, blending);
  SDL_SetTextureColorMod(texture, byte(colour.r), byte(colour.g), byte(colour.b));
  SDL_SetTextureAlphaMod(texture, byte(colour.a));
}

}  // namespace

// The matrix as a stretch along each axis and then a turn; a shear is lost.
FittedCopy::Fit FittedCopy::fit_of(const Rect& box, const Matrix& matrix) {
  const bool turned = matrix.b != 0 || matrix.c != 0;
  // The length of the turned x axis gives the stretch across, and the determinant divided by it
  // the stretch down. With a=3, b=4, c=4, d=-3 that is 5 and -25/5 = -5: a mirrored matrix that
  // also turns comes out as a turn and a vertical flip. Unturned, the sign of `a` gives the
  // horizontal flip instead.
  const double across = turned ? std::hypot(matrix.a, matrix.b) : std::abs(matrix.a);
  const double down = turned ? (matrix.a * matrix.d - matrix.b * matrix.c) / across : matrix.d;
  // At least one pixel each way, so that a tiny piece still has a texture that can be created and
  // a size to divide by.
  Fit fit{.inner_width = std::max(1, whole(box.width * across)),
          .inner_height = std::max(1, whole(box.height * std::abs(down))),
          .degrees = turned ? std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi : 0,
          .flip = (!turned && matrix.a < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                  (down < 0 ? SDL_FLIP_VERTICAL : 0)};
  const double turn = fit.degrees * std::numbers::pi / 180;
  const double cos = std::abs(std::cos(turn));
  const double sin = std::abs(std::sin(turn));
  // The box around the turned rectangle, rounded up so that its corners aren't cut off.
  fit.width = turned ? static_cast<int>(std::ceil(fit.inner_width * cos + fit.inner_height * sin))
                     : fit.inner_width;
  fit.height = turned ? static_cast<int>(std::ceil(fit.inner_width * sin + fit.inner_height * cos))
                      : fit.inner_height;
  return fit;
}

// Grows by at least half, so that a piece that widens a little each frame doesn't cost a new
// texture each time: from 200, a request for 210 gives 300. The band may thus be wider than asked,
// and callers must say which part they use.
SDL_Texture* Scratch::band(SDL_Renderer* renderer, int width) {
  if (!texture_ || width > width_) {
    width_ = std::max(width, width_ + width_ / 2);
    texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width_, kRows));
  }
  return texture_.get();
}

Matrix FittedCopy::Fit::to_source(int width, int height) const {
  // The halving in whole pixels matches inner_at(), so that our own code and SDL put the source at
  // the same spot. A copy 101 wide around a source 50 wide has its centre at 25 + 25 = 50, not
  // 50.5.
  const Vec2 centre{(this->width - inner_width) / 2 + inner_width / 2.0,
                    (this->height - inner_height) / 2 + inner_height / 2.0};
  const bool across = (flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool down = (flip & SDL_FLIP_VERTICAL) != 0;
  const Matrix flipped{
      across ? -1.0 : 1.0,      0, 0, down ? -1.0 : 1.0, across ? inner_width : 0.0,
      down ? inner_height : 0.0};
  // Read from the right: stretch the source to its inner size, flip it within that size, move its
  // middle to the origin, then turn it and set it at the centre. The inverse answers what a
  // resampler asks: which source point a given pixel shows.
  const Matrix from_source = Matrix::placing(centre, {1, 1}, degrees) *
                             Matrix::placing({-inner_width / 2.0, -inner_height / 2.0}, {1, 1}) *
                             flipped *
                             Matrix::placing({}, {static_cast<double>(inner_width) / width,
                                                  static_cast<double>(inner_height) / height});
  return from_source.inverse();
}

bool FittedCopy::resample_into_copy(SDL_Renderer* renderer, SDL_Texture* source, const Fit& fit,
                                    Scratch* scratch) {
  // Locked before the copy is touched, so that on failure make() still finds the old copy and can
  // judge whether to reuse it.
  const Locked from(source);
  if (!from) return false;
  // A copy made as a render target can't be locked for writing, so it is replaced even when its
  // size fits.
  if (!copy_ || !copy_streams_ || fit.width != fit_.width || fit.height != fit_.height) {
    copy_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  fit.width, fit.height));
    copy_streams_ = true;
  }
  fit_ = fit;
  // True although there is no copy: the source was readable, so make() needn't try its other way,
  // and draw() finds no copy and paints directly.
  if (!copy_) return true;
  const Locked to(copy_.get());
  const PixelRows<const std::uint32_t> pixels = from.source();
  if (to) {
    // Left untinted, since draw() sets colour and alpha on the copy. One copy then serves fades
    // and tints without being remade.
    resample(pixels, fit.to_source(pixels.width, pixels.height), to.rows(), 0xffffffff,
             scratch ? &scratch->workers() : nullptr);
  }
  return true;
}

// Works on what is left of the patches after the clip and `place` have cut them. It goes down
// their common box in bands of kRows: a box 300 high from row 50 has bands at 50, 178 and 306, the
// last 44 high. Patches should not overlap, since a pixel in two of them is blended twice.
bool FittedCopy::resample_onto(SDL_Renderer* renderer, SDL_Texture* source, const Fit& fit,
                               const SDL_Rect& place, std::span<const Rect> patches, Colour colour,
                               SDL_BlendMode blending, Scratch& scratch) {
  std::vector<SDL_Rect> parts;
  for (const SDL_Rect& part : parts_of(renderer, patches)) {
    SDL_Rect shown{};
    if (SDL_IntersectRect(&part, &place, &shown)) parts.push_back(shown);
  }
  if (parts.empty()) return true;
  SDL_Rect shown = parts.front();
  for (const SDL_Rect& part : parts) SDL_UnionRect(&shown, &part, &shown);
  SDL_Texture* band = scratch.band(renderer, shown.w);
  const Locked from(source);
  if (!band || !from) return false;
  const PixelRows<const std::uint32_t> pixels = from.source();
  const Matrix to_source = fit.to_source(pixels.width, pixels.height);
  // SDL blends plain pixels much faster than ones it must first tint.
  const std::uint32_t tint = std::uint32_t{byte(colour.a)} << 24 | byte(colour.r) << 16 |
                             byte(colour.g) << 8 | byte(colour.b);
  // The tint is already in the resampled pixels, so the band itself is drawn in plain white.
  set_look(band, {1, 1, 1, 1}, blending);
  // Each band of rows is resampled once for all the patches that it meets, so that the helpers
  // share the rows of narrow patches too, and then copied patch by patch.
  for (int top = shown.y; top < shown.y + shown.h; top += Scratch::kRows) {
    const SDL_Rect rows{shown.x, top, shown.w, std::min(Scratch::kRows, shown.y + shown.h - top)};
    std::vector<SDL_Rect> in_band;
    for (const SDL_Rect& part : parts) {
      SDL_Rect met{};
      if (SDL_IntersectRect(&part, &rows, &met)) in_band.push_back(met);
    }
    const std::vector<Span> spans = columns_of(in_band, shown.x);
    // Patches may leave a gap taller than a band, which then costs nothing.
    if (spans.empty()) continue;
    {
      // Locking the band again first draws what was queued from it.
      const SDL_Rect whole{0, 0, rows.w, rows.h};
      const Locked to(band, &whole);
      if (!to) return false;
      // From the band's pixels to the fit's: with `shown.x` 30 and `place.x` 10, the band's first
      // column is the fit's column 20.
      const Matrix offset = Matrix::placing(
          {static_cast<double>(shown.x - place.x), static_cast<double>(top - place.y)}, {1, 1});
      resample(pixels, to_source * offset, to.rows(), spans, tint, &scratch.workers());
    }
    // The lock has ended with the block above, which hands the new pixels to SDL before they are
    // copied. Copying part by part leaves out pixels that lie in a merged column but in no patch.
    for (const SDL_Rect& part : in_band) {
      const SDL_Rect from_band{part.x - shown.x, part.y - top, part.w, part.h};
      SDL_RenderCopy(renderer, band, &from_band, &part);
    }
  }
  return true;
}

void FittedCopy::make(SDL_Renderer* renderer, SDL_Texture* source, const Fit& fit,
                      Scratch* scratch) {
  if (resample_into_copy(renderer, source, fit, scratch)) return;
  // Drawing into a copy needs target access, so a streaming one is replaced here.
  if (!copy_ || copy_streams_ || fit.width != fit_.width || fit.height != fit_.height) {
    copy_streams_ = false;
    copy_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  fit.width, fit.height));
  }
  fit_ = fit;
  if (!copy_) return;
  // Taken before the target changes; it puts back target and clip when the function returns.
  const KeptClip kept(renderer);
  SDL_BlendMode blending{};
  SDL_GetTextureBlendMode(source, &blending);
  // Without blending, the source's colours and alpha arrive in the copy unchanged. The blend mode
  // is put back below; the colour and alpha stay at full, and a direct draw sets its own.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetRenderTarget(renderer, copy_.get());
  // Cleared to transparent, as a turned source leaves the copy's corners unpainted.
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
    // A null centre turns the source about the middle of `inner`, as to_source() does.
    SDL_RenderCopyEx(renderer, source, nullptr, &inner, degrees, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  }
}

void FittedCopy::draw(SDL_Renderer* renderer, SDL_Texture* source, const Rect& box,
                      const Matrix& matrix, std::span<const Rect> patches, Colour colour,
                      SDL_BlendMode blending, Scratch* scratch, int frame) {
  const Fit fit = fit_of(box, matrix);
  const SDL_Rect place = fit.around(matrix.apply(box.centre()));
  // The source where the copy has it, so that a piece doesn't twitch as it stops or starts turning.
  const SDL_Rect inner = fit.inner_at(place.x, place.y);
  // The first fit is copied, since one texture may serve several pieces that stay as they are,
  // unless most of it may lie past the window's edge, as a large layer's does while the camera
  // zooms: that waits until it settles.
  // After that, while it grows or turns from frame to frame, a copy would serve one frame only, and
  // making it costs twice a direct draw. SDL turns all of a texture, and stretches all of one that
  // crosses the window's edge, once for each patch; our own code draws only what each patch shows.
  // SDL stretches what lies inside the window faster.
  if (fit != wanted_) {
    wanted_ = fit;
    wanted_since_ = frame;
  }
  // Settled means that the same fit was already wanted in an earlier frame. A fit that is new in
  // frame 7 is unsettled for each draw in frame 7 and settled in frame 8. A caller that passes 0
  // each time never settles.
  const bool settled = wanted_since_ != frame;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
  const bool own_size = fit.plain() && fit.width == width && fit.height == height;
  const bool ours =
      scratch && !own_size && (!fit.plain() || crosses_edge(renderer, inner)) && streams(source);
  const bool patchy =
      !ours && patches.size() > 1 && (!fit.plain() || crosses_edge(renderer, inner));
  // Shown at its own size, it needs no copy.
  if (own_size) {
    // Direct drawing is now a plain copy of pixels, so the memory is given back.
    copy_.reset();
  } else if ((!copy_ && !(ours && crosses_edge(renderer, inner))) ||
             (fit != fit_ && (settled || patchy))) {
    make(renderer, source, fit, scratch);
  }
  // Reached while the fit still changes, or when no copy could be made.
  if ((!copy_ || fit != fit_) && ours) {
    resample_onto(renderer, source, fit, place, patches, colour, blending, *scratch);
    return;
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
  // A piece that ends exactly at the edge doesn't cross it: 700 plus 100 in an 800 wide window
  // stays inside.
  return place.x < 0 || place.y < 0 || place.x + place.w > width || place.y + place.h > height;
}

// No patches means all of the clip, whereas patches that all lie outside the clip give an empty
// list, and nothing is drawn.
std::vector<SDL_Rect> FittedCopy::parts_of(SDL_Renderer* renderer, std::span<const Rect> patches) {
  const SDL_Rect view = clip_of(renderer);
  if (patches.empty()) return {view};
  std::vector<SDL_Rect> parts;
  for (const Rect& patch : patches) {
    // Both edges are rounded, not the width, so that neighbours meet without gap or overlap: a
    // patch from 10.4 to 15.6 covers 10 to 16, and the next one starts at 16.
    const SDL_Rect part{whole(patch.x), whole(patch.y), whole(patch.right()) - whole(patch.x),
                        whole(patch.bottom()) - whole(patch.y)};
    SDL_Rect shown{};
    if (SDL_IntersectRect(&part, &view, &shown)) parts.push_back(shown);
  }
  return parts;
}

void FittedCopy::in_patches(SDL_Renderer* renderer, std::span<const Rect> patches,
                            const std::function<void()>& draw) {
  if (patches.empty()) {
    draw();
    return;
  }
  const KeptClip kept(renderer);
  // The list is worked out once, before the first clip change. Each part is already cut to the
  // caller's clip, so replacing that clip can't let drawing out of it.
  for (const SDL_Rect& part : parts_of(renderer, patches)) {
    SDL_RenderSetClipRect(renderer, &part);
    draw();
  }
}

}  // namespace platform
