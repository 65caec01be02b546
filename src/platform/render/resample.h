#pragma once

#include <cstdint>
#include <span>

#include "platform/core/matrix.h"
#include "platform/render/row_workers.h"

namespace platform {

/// Rows of ARGB pixels with straight alpha, `pitch` pixels apart.
template <typename Pixel>
struct PixelRows {
  Pixel* pixels;
  int width;
  int height;
  int pitch;
};

/// Fills `target` with `source` as `to_source` maps it: that leads from a point of the target to
/// the source, both measured in pixels from their top left corners. Smoothed between pixels, with
/// the source's edge fading out over one pixel, and clear past it. Each channel is then scaled by
/// that of `tint`, so that what blends it needn't. `workers` share out the rows of a large target.
void resample(PixelRows<const std::uint32_t> source, const Matrix& to_source,
              PixelRows<std::uint32_t> target, std::uint32_t tint = 0xffffffff,
              RowWorkers* workers = nullptr);
/// The same, only in the columns from `first` to `end` of each of `spans`, which don't overlap;
/// the rest of `target` is left as it was.
struct Span {
  int first = 0;
  int end = 0;
};
void resample(PixelRows<const std::uint32_t> source, const Matrix& to_source,
              PixelRows<std::uint32_t> target, std::span<const Span> spans, std::uint32_t tint,
              RowWorkers* workers);

}  // namespace platform
