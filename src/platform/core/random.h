#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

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
  /// Each with the same chance.
  template <typename T>
  T one_of(std::initializer_list<T> choices) {
    return std::data(choices)[below(static_cast<int>(choices.size()))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace platform
