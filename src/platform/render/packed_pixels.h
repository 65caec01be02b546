#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Pixels kept small while no texture needs them. Art is mostly runs of one colour, clear or
/// filled, so runs are stored once; what varies is stored as it is.
class PackedPixels {
 public:
  PackedPixels() = default;
  explicit PackedPixels(std::span<const std::uint32_t> pixels);

  std::vector<std::uint32_t> unpack() const;
  /// Into `pixels`, which holds `size()`.
  void unpack_into(std::span<std::uint32_t> pixels) const;
  std::size_t size() const { return size_; }
  std::size_t bytes() const { return words_.capacity() * sizeof(std::uint32_t); }

 private:
  std::size_t size_ = 0;
  /// A count, whose top bit marks a run, and then the run's pixel or the count's own pixels.
  std::vector<std::uint32_t> words_;
};

}  // namespace platform
