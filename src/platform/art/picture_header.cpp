/*
 * Estimates what a PNG or GIF costs to decode by walking its structure, and refuses costs beyond
 * the limits. Reads go through a bounds-checked view, so a file that is cut short yields zeros
 * instead of a fault. The cost's three numbers then go to check_cost, which tests side, area and
 * total work in turn.
 */
#include "platform/art/picture_header.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "platform/core/error.h"

namespace platform {
namespace {

// Bounds-checked reads, which give 0 past the end.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  unsigned at(std::size_t i) const {
    // Without the cast a byte above 0x7f could come out negative and widen to a huge number.
    return i < bytes_.size() ? static_cast<unsigned char>(bytes_[i]) : 0;
  }
  unsigned big16(std::size_t i) const { return at(i) << 8 | at(i + 1); }
  unsigned little16(std::size_t i) const { return at(i + 1) << 8 | at(i); }
  int big32(std::size_t i) const {
    const std::uint32_t value = big16(i) << 16 | big16(i + 2);
    // Clamped so that a size over the int range stays huge, and is refused, rather than turning
    // negative.
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
  }

 private:
  std::string_view bytes_;
};

PictureCost png_cost(const Bytes& png) {
  if (png.big32(12) != 0x49484452) return {};  // "IHDR" must come first.
  // The signature takes 8 bytes and the chunk's length and name 8 more, so the width starts at 16
  // and the height at 20.
  return {.width = png.big32(16), .height = png.big32(20)};
}

// Each sub-block is a length byte and that many bytes, and a length of 0 ends the run. A false
// length may carry the position past the end, where the callers' loop stops too.
void skip_sub_blocks(const Bytes& gif, std::size_t& at) {
  while (at < gif.size()) {
    const unsigned size = gif.at(at++);
    if (size == 0) return;
    at += size;
  }
}

// The top bit says that a table follows, the low three how long it is: 0x87 gives 3 << 8 = 768
// bytes, or 256 colours.
std::size_t colour_table_size(unsigned flags) { return flags & 0x80 ? 3U << ((flags & 7) + 1) : 0; }

// Each frame is kept whole, as large as the largest.
PictureCost gif_cost(const Bytes& gif) {
  PictureCost cost{.width = static_cast<int>(gif.little16(6)),
                   .height = static_cast<int>(gif.little16(8)),
                   .passes = 0};
  // The signature's 6 bytes and the screen descriptor's 7 come before the global colour table.
  for (std::size_t at = 13 + colour_table_size(gif.at(10)); at < gif.size();) {
    const unsigned block = gif.at(at++);
    if (block == 0x21) {
      // Steps over the extension's label first.
      skip_sub_blocks(gif, ++at);
    } else if (block == 0x2c) {
      cost.width = std::max<int>(cost.width, gif.little16(at + 4));
      cost.height = std::max<int>(cost.height, gif.little16(at + 6));
      // The frame's 9-byte descriptor, its own colour table, and the byte that gives the LZW code
      // size.
      at += 9 + colour_table_size(gif.at(at + 8)) + 1;
      skip_sub_blocks(gif, at);
      ++cost.passes;
    } else if (block == 0x3b) {
      break;
    }
    // The decoder steps over any other byte in search of a block, so the count must too.
  }
  // With no frame found, 0 passes would make the work come out as nothing.
  cost.passes = std::max(cost.passes, 1);
  return cost;
}

}  // namespace

PictureCost cost_of_picture(std::string_view bytes) {
  const Bytes picture(bytes);
  if (bytes.starts_with("\x89PNG")) return png_cost(picture);
  if (bytes.starts_with("GIF8")) return gif_cost(picture);
  return {};
}

void check_cost(const PictureCost& cost, const PictureLimits& limits) {
  // Widened before multiplying, as two large sides overflow an int.
  const std::int64_t pixels = std::int64_t{cost.width} * cost.height;
  const std::string size = fmt::format("{} × {} pixels", cost.width, cost.height);
  if (std::max(cost.width, cost.height) > limits.longest_side) {
    throw Error(
        fmt::format("the picture is {}, more than {} on a side", size, limits.longest_side));
  }
  if (pixels > limits.most_pixels) {
    throw Error(fmt::format("the picture is {}, more than {} in all", size, limits.most_pixels));
  }
  // By default 2048 × 2048 pixels may be painted 16 times, which is exactly 64 << 20; a 17th pass
  // is refused.
  if (cost.passes > limits.most_passes || pixels * cost.passes > limits.most_work) {
    throw Error(fmt::format("the picture of {} has {} scans or frames, too many to decode", size,
                            cost.passes));
  }
}

}  // namespace platform
