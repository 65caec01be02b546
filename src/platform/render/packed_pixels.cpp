#include "platform/render/packed_pixels.h"

#include <algorithm>

namespace platform {
namespace {

// A shorter run costs as much as its pixels stored one by one.
constexpr std::size_t kShortestRun = 3;

std::size_t run_at(std::span<const std::uint32_t> pixels, std::size_t start) {
  std::size_t end = start + 1;
  while (end < pixels.size() && pixels[end] == pixels[start] &&
         end - start < PackedPixels::kRun - 1) {
    ++end;
  }
  return end - start;
}

/// Calls `literal(begin, end)` for each stretch stored as it is and `run(at, count)` for each run.
template <typename Literal, typename Run>
void walk(std::span<const std::uint32_t> pixels, Literal literal, Run run) {
  std::size_t literal_start = 0;
  for (std::size_t at = 0; at < pixels.size();) {
    const std::size_t count = run_at(pixels, at);
    if (count < kShortestRun) {
      at += count;
      continue;
    }
    if (literal_start != at) literal(literal_start, at);
    run(at, count);
    at += count;
    literal_start = at;
  }
  if (literal_start != pixels.size()) literal(literal_start, pixels.size());
}

}  // namespace

// Counted first, so that the words are allocated once, at their size: a vector that doubles as it
// goes holds up to twice a large picture's pixels for a moment.
PackedPixels::PackedPixels(std::span<const std::uint32_t> pixels) : size_(pixels.size()) {
  std::size_t words = 0;
  walk(
      pixels, [&](std::size_t begin, std::size_t end) { words += 1 + end - begin; },
      [&](std::size_t, std::size_t) { words += 2; });
  words_.reserve(words);
  walk(
      pixels,
      [&](std::size_t begin, std::size_t end) {
        words_.push_back(static_cast<std::uint32_t>(end - begin));
        words_.insert(words_.end(), pixels.begin() + static_cast<std::ptrdiff_t>(begin),
                      pixels.begin() + static_cast<std::ptrdiff_t>(end));
      },
      [&](std::size_t at, std::size_t count) {
        words_.push_back(PackedPixels::kRun | static_cast<std::uint32_t>(count));
        words_.push_back(pixels[at]);
      });
}

std::vector<std::uint32_t> PackedPixels::unpack() const {
  std::vector<std::uint32_t> pixels(size_);
  unpack_into(pixels);
  return pixels;
}

void PackedPixels::unpack_into(std::span<std::uint32_t> pixels) const {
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
}

}  // namespace platform
