/*
 * Keeps copies of a texture already resampled to a size, turn, flip and opacity, so that a
 * repeated draw only copies pixels. Matrices and alphas that went through `stepped` fall on few
 * keys; `SteppedCopies::draw` finds or makes the copy for a key, places it and trims the store.
 * The key doesn't name the source, so `forget` must come before drawing from other pixels.
 */
#include "platform/render/stepped_copies.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

constexpr double kSizeSteps = 16;  // to a doubling
constexpr double kTurnStep = 2.5;  // degrees
constexpr double kAlphaSteps = 32;
// Of one texture's copies: a blast at 1920 x 1080 passes through some 10 MB of them.
constexpr std::size_t kMostBytes = 24 << 20;

double nearest_step(double value, double step) { return std::round(value / step) * step; }

}  // namespace

Matrix stepped(const Matrix& matrix, Vec2 pivot) {
  const bool turned = matrix.b != 0 || matrix.c != 0;
  const double across = turned ? std::hypot(matrix.a, matrix.b) : matrix.a;
  // The determinant over the width gives the height at right angles to the turned x axis, which
  // drops shear and keeps the sign of a mirrored matrix.
  const double down = turned ? (matrix.a * matrix.d - matrix.b * matrix.c) / across : matrix.d;
  const double size = std::sqrt(std::abs(across * down));
  // A flattened matrix has no size to take the logarithm of. This also catches the 0 / 0 above
  // when `a` and `b` are both 0.
  if (size == 0 || !std::isfinite(size)) return matrix;
  // One factor for both axes keeps their proportions: size 1.5 has the logarithm 0.585, nearest to
  // 9/16, and so becomes about 1.477.
  const double resize = std::exp2(nearest_step(std::log2(size), 1 / kSizeSteps)) / size;
  const double turn =
      turned ? nearest_step(std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi, kTurnStep) *
                   std::numbers::pi / 180
             : 0;
  const double cos = std::cos(turn);
  const double sin = turned ? std::sin(turn) : 0;
  Matrix result{cos * across * resize, sin * across * resize, -sin * down * resize,
                cos * down * resize};
  // `result` has no offset yet, so this difference is the one that leaves the pivot where `matrix`
  // puts it.
  const Vec2 moved = matrix.apply(pivot) - result.apply(pivot);
  result.tx = moved.x;
  result.ty = moved.y;
  return result;
}

double stepped(double alpha) { return std::round(alpha * kAlphaSteps) / kAlphaSteps; }

void SteppedCopies::draw(SDL_Renderer* renderer, SDL_Texture* source, const Rect& box,
                         const Matrix& matrix, std::span<const Rect> patches, double alpha,
                         SDL_BlendMode blending, Scratch* scratch) {
  const FittedCopy::Fit fit = FittedCopy::fit_of(box, matrix);
  const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  // The turn is kept as a whole number of steps, 45 degrees as 18, so that rounding errors don't
  // split a key. Place and blending are left out, as each draw sets them anew.
  const Key key{fit.width,
                fit.height,
                fit.inner_width,
                fit.inner_height,
                std::lround(fit.degrees / kTurnStep),
                fit.flip,
                opacity};
  auto found = copies_.find(key);
  if (found == copies_.end()) {
    SdlTexture made = make(renderer, source, fit, opacity, scratch);
    // Nothing is stored on failure, so the next draw tries again.
    if (!made) return;
    const std::size_t bytes = std::size_t{4} * fit.width * fit.height;
    found = copies_.emplace(key, Copy{std::move(made), bytes}).first;
    bytes_ += bytes;
  }
  Copy& copy = found->second;
  copy.used = ++draws_;
  copy.drawn = true;
  SDL_SetTextureBlendMode(copy.texture.get(), blending);
  const SDL_Rect place = fit.around(matrix.apply(box.centre()));
  FittedCopy::in_patches(renderer, patches,
                         [&] { SDL_RenderCopy(renderer, copy.texture.get(), nullptr, &place); });
  keep_within_limit();
}

SdlTexture SteppedCopies::make(SDL_Renderer* renderer, SDL_Texture* source,
                               const FittedCopy::Fit& fit, std::uint8_t alpha, Scratch* scratch) {
  SdlTexture made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    fit.width, fit.height));
  const Locked from(source);
  if (!made || !from) return {};
  const Locked to(made.get());
  if (!to) return {};
  const PixelRows<const std::uint32_t> pixels = from.source();
  // The opacity goes into the copy: SDL blends plain pixels much faster than ones it must tint.
  resample(pixels, fit.to_source(pixels.width, pixels.height), to.rows(),
           std::uint32_t{alpha} << 24 | 0xffffff, scratch ? &scratch->workers() : nullptr);
  return made;
}

void SteppedCopies::sweep() {
  for (auto copy = copies_.begin(); copy != copies_.end();) {
    // Clears the mark as it reads it: a copy drawn since the last sweep stays now, and goes at the
    // next one unless drawn again.
    if (std::exchange(copy->second.drawn, false)) {
      ++copy;
      continue;
    }
    bytes_ -= copy->second.bytes;
    copy = copies_.erase(copy);
  }
}

void SteppedCopies::keep_within_limit() {
  // The copy just drawn has the highest `used`, so it is never the one erased, and a single copy
  // stays even if it is over the limit. Copies of 1920 x 1080 take 8,294,400 bytes: three fit, and
  // a fourth pushes out the oldest.
  while (bytes_ > kMostBytes && copies_.size() > 1) {
    const auto oldest =
        std::ranges::min_element(copies_, {}, [](const auto& copy) { return copy.second.used; });
    bytes_ -= oldest->second.bytes;
    copies_.erase(oldest);
  }
}

}  // namespace platform
