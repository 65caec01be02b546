#include "platform/render/packed_pixels.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::uint32_t kRun = 0x8000'0000;
// A shorter run costs as much as its pixels stored one by one.
constexpr std::size_t kShortestRun = 3;

std::size_t run_at(std::span<const std::uint32_t> pixels, std::size_t start) {
  std::size_t end = start + 1;
  while (end < pixels.size() && pixels[end] == pixels[start] && end - start < kRun - 1) ++end;
  return end - start;
}

}  // namespace

PackedPixels::PackedPixels(std::span<const std::uint32_t> pixels) : size_(pixels.size()) {
  std::size_t literal = 0;
  const auto close_literal = [&](std::size_t end) {
    if (literal == end) return;
    words_.push_back(static_cast<std::uint32_t>(end - literal));
    words_.insert(words_.end(), pixels.begin() + static_cast<std::ptrdiff_t>(literal),
                  pixels.begin() + static_cast<std::ptrdiff_t>(end));
  };
  for (std::size_t at = 0; at < pixels.size();) {
    const std::size_t run = run_at(pixels, at);
    if (run < kShortestRun) {
      at += run;
      continue;
    }
    close_literal(at);
    words_.push_back(kRun | static_cast<std::uint32_t>(run));
    words_.push_back(pixels[at]);
    at += run;
    literal = at;
  }
  close_literal(pixels.size());
  words_.shrink_to_fit();
}

std::vector<std::uint32_t> PackedPixels::unpack() const {
  std::vector<std::uint32_t> pixels(size_);
  auto out = pixels.begin();
  for (auto word = words_.begin(); word != words_.end();) {
    const std::uint32_t count = *word & ~kRun;
    if (*word++ & kRun) {
      out = std::fill_n(out, count, *word++);
    } else {
      out = std::copy_n(word, count, out);
      word += count;
    }
  }
  return pixels;
}

}  // namespace platform
