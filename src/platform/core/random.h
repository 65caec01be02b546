#pragma once

#include <cstdint>

namespace platform {

/// A seeded random source (SplitMix64): the same seed gives the same run on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A real in [0, 1).
  double next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
  }
  /// A real in [low, high).
  double between(double low, double high) { return low + next() * (high - low); }
  /// An integer in [0, count).
  int below(int count) { return static_cast<int>(next() * count); }

 private:
  std::uint64_t state_;
};

}  // namespace platform
