#pragma once

#include <cstdint>
#include <vector>

#include "platform/art/picture.h"
#include "platform/render/cells.h"

namespace platform {

/// A picture's alpha channel, kept small: most of its blocks are wholly clear or wholly opaque.
class Coverage {
 public:
  explicit Coverage(const Picture& picture);

  /// Of a box in texels, and of what smoothing reads beside it. Errs toward kPart.
  Cover of(const Rect& texels) const;
  /// The picture in plain white, with straight alpha.
  std::vector<std::uint32_t> silhouette() const;

 private:
  /// Calls `visit` with the index of each pixel of a block.
  template <typename Visit>
  void for_each_pixel(int block, Visit visit) const;

  int width_;
  int height_;
  int blocks_across_;
  /// Row by row.
  std::vector<Cover> blocks_;
  /// The pixels of the blocks that are kPart.
  std::vector<std::uint8_t> alphas_;
};

}  // namespace platform
