#include "platform/render/resample.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kFractionBits = 16;
constexpr std::int32_t kOne = std::int32_t{1} << kFractionBits;
constexpr std::uint32_t kPairs = 0x00ff00ff;
// Fewer pixels are done before helpers would have woken.
constexpr int kSharedPixels = 32'000;

// Within a row's span the source's coordinates stay inside (-1, 4097), which fits.
std::int32_t fixed(double value) {
  return static_cast<std::int32_t>(std::lround(value * static_cast<double>(kOne)));
}

/// The four pixels around a point, weighed by how near each is. Two channels at once, each in a
/// byte of its own half: the weights add up to 256, so that no half overflows.
std::uint32_t blend(std::uint32_t top_left, std::uint32_t top_right, std::uint32_t bottom_left,
                    std::uint32_t bottom_right, std::uint32_t across, std::uint32_t down) {
  const std::uint32_t w00 = (256 - across) * (256 - down) >> 8;
  const std::uint32_t w10 = across * (256 - down) >> 8;
  const std::uint32_t w01 = (256 - across) * down >> 8;
  const std::uint32_t w11 = 256 - w00 - w10 - w01;
  const std::uint32_t rb = (top_left & kPairs) * w00 + (top_right & kPairs) * w10 +
                           (bottom_left & kPairs) * w01 + (bottom_right & kPairs) * w11;
  const std::uint32_t ag = (top_left >> 8 & kPairs) * w00 + (top_right >> 8 & kPairs) * w10 +
                           (bottom_left >> 8 & kPairs) * w01 + (bottom_right >> 8 & kPairs) * w11;
  return (rb >> 8 & kPairs) | (ag & ~kPairs);
}

/// Past the edge, a pixel takes the colour of the nearest one inside, clear, so that edges fade
/// out without darkening.
std::uint32_t texel(const PixelRows<const std::uint32_t>& source, std::int32_t x, std::int32_t y) {
  const bool inside = x >= 0 && y >= 0 && x < source.width && y < source.height;
  const auto column = std::clamp(x, 0, source.width - 1);
  const auto row = std::clamp(y, 0, source.height - 1);
  const std::uint32_t pixel =
      source.pixels[static_cast<std::ptrdiff_t>(row) * source.pitch + column];
  return inside ? pixel : pixel & 0xffffff;
}

/// The columns `first` to `end` of a row at which a coordinate that starts at `start` and steps by
/// `step` lies within (-1, `size`), where the source shows.
void narrow(double start, double step, int size, double& first, double& end) {
  if (step == 0) {
    if (start <= -1 || start >= size) end = first;
    return;
  }
  const double at_minus_one = (-1 - start) / step;
  const double at_size = (size - start) / step;
  first = std::max(first, std::min(at_minus_one, at_size));
  end = std::min(end, std::max(at_minus_one, at_size));
}

std::uint32_t scaled(std::uint32_t pixel, std::uint32_t tint, int shift) {
  return ((pixel >> shift & 0xff) * (tint >> shift & 0xff) + 127) / 255 << shift;
}

void tint_row(std::uint32_t* out, int width, std::uint32_t tint) {
  if (tint == 0xffffffff) return;
  const bool white = (tint & 0xffffff) == 0xffffff;
  for (std::uint32_t* pixel = out; pixel != out + width; ++pixel) {
    if (*pixel == 0) continue;
    const std::uint32_t alpha = scaled(*pixel, tint, 24);
    *pixel = white ? (*pixel & 0xffffff) | alpha
                   : alpha | scaled(*pixel, tint, 16) | scaled(*pixel, tint, 8) |
                         scaled(*pixel, tint, 0);
  }
}

void resample_row(const PixelRows<const std::uint32_t>& source, const Matrix& to_texel, int y,
                  std::uint32_t* out, int width, std::uint32_t tint) {
  // At the centre of each target pixel, with the source's pixel centres at whole numbers.
  const Vec2 start = to_texel.apply(Vec2{0.5, y + 0.5});
  double first = 0;
  double end = width;
  narrow(start.x, to_texel.a, source.width, first, end);
  narrow(start.y, to_texel.b, source.height, first, end);
  // Clamped before it is cast: a step near zero puts the ends far away.
  const auto from = static_cast<int>(std::floor(std::clamp(first, 0.0, 1.0 * width)));
  const auto to = std::max(from, static_cast<int>(std::ceil(std::clamp(end, 0.0, 1.0 * width))));
  std::fill(out, out + from, 0);
  std::fill(out + to, out + width, 0);

  std::int32_t u = fixed(start.x + from * to_texel.a);
  std::int32_t v = fixed(start.y + from * to_texel.b);
  const std::int32_t du = fixed(to_texel.a);
  const std::int32_t dv = fixed(to_texel.b);
  const std::int32_t last_x = source.width - 1;
  const std::int32_t last_y = source.height - 1;
  const std::ptrdiff_t pitch = source.pitch;
  for (int x = from; x < to; ++x, u += du, v += dv) {
    const std::int32_t column = u >> kFractionBits;
    const std::int32_t row = v >> kFractionBits;
    const auto across = static_cast<std::uint32_t>((u >> (kFractionBits - 8)) & 0xff);
    const auto down = static_cast<std::uint32_t>((v >> (kFractionBits - 8)) & 0xff);
    if (column >= 0 && row >= 0 && column < last_x && row < last_y) {
      const std::uint32_t* at = source.pixels + row * pitch + column;
      // Flat fills and the clear around them weigh out to the same pixel: most of a cartoon's.
      const bool flat = at[0] == at[1] && at[0] == at[pitch] && at[0] == at[pitch + 1];
      out[x] = flat ? at[0] : blend(at[0], at[1], at[pitch], at[pitch + 1], across, down);
    } else {
      out[x] =
          blend(texel(source, column, row), texel(source, column + 1, row),
                texel(source, column, row + 1), texel(source, column + 1, row + 1), across, down);
    }
  }
  tint_row(out + from, to - from, tint);
}

}  // namespace

void resample(PixelRows<const std::uint32_t> source, const Matrix& to_source,
              PixelRows<std::uint32_t> target, std::uint32_t tint, RowWorkers* workers) {
  const Span whole[] = {{0, target.width}};
  resample(source, to_source, target, whole, tint, workers);
}

void resample(PixelRows<const std::uint32_t> source, const Matrix& to_source,
              PixelRows<std::uint32_t> target, std::span<const Span> spans, std::uint32_t tint,
              RowWorkers* workers) {
  const Matrix to_texel = Matrix{1, 0, 0, 1, -0.5, -0.5} * to_source;
  int width = 0;
  for (const auto& [first, end] : spans) width += end - first;
  const auto rows = [&](int first, int end) {
    for (const Span& span : spans) {
      const Matrix from_span = to_texel * Matrix{1, 0, 0, 1, static_cast<double>(span.first), 0};
      for (int y = first; y < end; ++y) {
        resample_row(source, from_span, y,
                     target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + span.first,
                     span.end - span.first, tint);
      }
    }
  };
  if (workers && width * target.height >= kSharedPixels) {
    workers->share(target.height, rows);
  } else {
    rows(0, target.height);
  }
}

}  // namespace platform
