#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Pixels kept small while no texture needs them. Art is mostly runs of one colour, clear or
/// filled, so runs are stored once; what varies is stored as it is.
class PackedPixels {
 public:
  /// The top bit of a count, which marks a run.
  static constexpr std::uint32_t kRun = 0x8000'0000;

  PackedPixels() = default;
  explicit PackedPixels(std::span<const std::uint32_t> pixels);

  std::vector<std::uint32_t> unpack() const;
  /// Into `pixels`, which holds `size()`.
  void unpack_into(std::span<std::uint32_t> pixels) const;
  /// The same, each pixel as `change` makes it: a run's pixel is changed once.
  template <typename Change>
  PackedPixels mapped(Change change) const {
    PackedPixels result = *this;
    for (auto word = result.words_.begin(); word != result.words_.end();) {
      const std::uint32_t count = *word & ~kRun;
      const bool run = (*word++ & kRun) != 0;
      for (const auto end = word + (run ? 1 : count); word != end; ++word) *word = change(*word);
    }
    return result;
  }
  std::size_t size() const { return size_; }
  std::size_t bytes() const { return words_.capacity() * sizeof(std::uint32_t); }

 private:
  std::size_t size_ = 0;
  /// A count, whose top bit marks a run, and then the run's pixel or the count's own pixels.
  std::vector<std::uint32_t> words_;
};

}  // namespace platform
