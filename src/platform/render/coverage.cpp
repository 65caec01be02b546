/*
 * Sorts a picture's alpha into blocks of 4 by 4 texels, and stores single alpha values only for
 * the mixed ones. of() answers from the block kinds alone, while silhouette() unpacks everything.
 * The stored values carry no index, so packing and unpacking must visit blocks and pixels in the
 * same order.
 */
#include "platform/render/coverage.h"

#include "platform/core/numbers.h"

namespace platform {
namespace {

constexpr int kBlockSide = 4;

// Rounds up: 9 texels need 3 blocks, the last only one texel wide.
int blocks_in(int texels) { return (texels + kBlockSide - 1) / kBlockSide; }

int block_at(double texel, int texels) {
  return std::clamp(to_int(texel), 0, texels - 1) / kBlockSide;
}

}  // namespace

// Stops at the picture's right and bottom borders, where blocks may be cut short.
template <typename Visit>
void Coverage::for_each_pixel(int block, Visit visit) const {
  const int left = block % blocks_across_ * kBlockSide;
  const int top = block / blocks_across_ * kBlockSide;
  for (int y = top; y < std::min(top + kBlockSide, height_); ++y) {
    for (int x = left; x < std::min(left + kBlockSide, width_); ++x) visit(y * width_ + x);
  }
}

Coverage::Coverage(const Picture& picture)
    : width_(picture.width),
      height_(picture.height),
      blocks_across_(blocks_in(width_)),
      blocks_(static_cast<std::size_t>(blocks_across_) * blocks_in(height_)) {
  for (int block = 0; block < std::ssize(blocks_); ++block) {
    // The OR is 0 only if every alpha is 0, and the AND stays 0xff only if every alpha is 255.
    // Alphas 0 and 255 together give 0xff and 0, hence kPart.
    std::uint32_t any = 0;
    std::uint32_t all = 0xff;
    for_each_pixel(block, [&](int pixel) {
      any |= picture.pixels[pixel] >> 24;
      all &= picture.pixels[pixel] >> 24;
    });
    blocks_[block] = any == 0 ? Cover::kNone : all == 0xff ? Cover::kWhole : Cover::kPart;
    if (blocks_[block] == Cover::kPart)
      for_each_pixel(block, [&](int pixel) { alphas_.push_back(picture.pixels[pixel] >> 24); });
  }
  alphas_.shrink_to_fit();
}

Cover Coverage::of(const Rect& texels) const {
  // Linear smoothing reads half a texel past the box. A box ending at 8 asks up to 8.5, and so
  // takes in the block that starts at texel 8.
  const int left = block_at(texels.x - 0.5, width_);
  const int right = block_at(texels.right() + 0.5, width_);
  const int top = block_at(texels.y - 0.5, height_);
  const int bottom = block_at(texels.bottom() + 0.5, height_);
  const bool inside =
      texels.x >= 0 && texels.y >= 0 && texels.right() <= width_ && texels.bottom() <= height_;
  // Outside the picture counts as clear. A box that sticks out is therefore kNone if the blocks it
  // touches are clear, else kPart, and never kWhole.
  const Cover first = inside ? blocks_[top * blocks_across_ + left] : Cover::kNone;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (blocks_[y * blocks_across_ + x] != first) return Cover::kPart;
    }
  }
  return first;
}

std::vector<std::uint32_t> Coverage::silhouette() const {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
  auto next = alphas_.begin();
  for (int block = 0; block < std::ssize(blocks_); ++block) {
    const Cover cover = blocks_[block];
    for_each_pixel(block, [&](int pixel) {
      // Moves on only in kPart blocks, the ones for which the constructor stored values.
      const std::uint32_t alpha = cover == Cover::kPart    ? *next++
                                  : cover == Cover::kWhole ? 0xff
                                                           : 0;
      pixels[pixel] = alpha << 24 | 0xffffff;
    });
  }
  return pixels;
}

}  // namespace platform
