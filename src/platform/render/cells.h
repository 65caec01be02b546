#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

/// How much of a place a shape hides.
enum class Cover : std::uint8_t { kNone, kPart, kWhole };

/// A set of the square cells into which a picture is cut.
class Cells {
 public:
  /// There are at most this many rows and columns.
  static constexpr int kAcross = 64;

  /// An empty set, for cells `side` pixels wide.
  explicit Cells(double side) : side_(side) {}

  /// The cells that `box` reaches into, and those that it fills.
  static Cells meeting(double side, const Rect& box);
  static Cells within(double side, const Rect& box);
  /// The cells that lie wholly inside a closed outline.
  static Cells within(double side, std::span<const Vec2> outline);

  void add(const Cells& other);
  void remove(const Cells& other);
  void keep(const Cells& other);
  bool empty() const;

  /// Asks about each cell; drops those it doesn't reach, and gives those that it hides.
  template <typename CoverOf>
  Cells sift(CoverOf cover_of) {
    Cells hidden(side_);
    for (int y = 0; y < kAcross; ++y) {
      for (Row left = rows_[y]; left != 0; left &= left - 1) {
        const int x = std::countr_zero(left);
        const Cover cover = cover_of(Rect{x * side_, y * side_, side_, side_});
        if (cover == Cover::kNone) rows_[y] &= ~span(x, x + 1);
        if (cover == Cover::kWhole) hidden.rows_[y] |= span(x, x + 1);
      }
    }
    return hidden;
  }

  /// The same area as a few boxes that don't overlap.
  std::vector<Rect> boxes() const;

 private:
  using Row = std::uint64_t;

  /// The bits from `first` up to `end`.
  static Row span(int first, int end);
  static Cells block(double side, Vec2 first, Vec2 end);

  double side_;
  std::array<Row, kAcross> rows_{};
};

}  // namespace platform
