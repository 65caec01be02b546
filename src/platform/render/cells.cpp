/*
 * Does set arithmetic on a grid of 64 by 64 cells, one 64-bit word to a row and one bit to a
 * column. Boxes and outlines are divided by the cell side, turned into runs of bits, and combined
 * row by row; boxes() turns the bits back into rectangles.
 */
#include "platform/render/cells.h"

#include "platform/core/numbers.h"

namespace platform {
namespace {

// Clamped before the conversion, so places off the grid fall on its border. 64 is allowed because
// it serves as an exclusive end.
int index_of(double cells) { return to_int(std::clamp<double>(cells, 0, Cells::kAcross)); }

Vec2 floor(Vec2 point) { return {std::floor(point.x), std::floor(point.y)}; }
Vec2 ceil(Vec2 point) { return {std::ceil(point.x), std::ceil(point.y)}; }

}  // namespace

Cells::Row Cells::span(int first, int end) {
  // From 2 to 5: all ones shifted right by 61 leave 111, and shifted left by 2 give 11100. An
  // empty run is caught first, since a shift by 64 is undefined.
  return first < end ? ~Row{} >> (kAcross - (end - first)) << first : 0;
}

Cells Cells::block(double side, Vec2 first, Vec2 end) {
  Cells cells(side);
  const Row row = span(index_of(first.x), index_of(end.x));
  for (int y = index_of(first.y); y < index_of(end.y); ++y) cells.rows_[y] = row;
  return cells;
}

// Rounds outward: with side 10, x from 15 to 32 gives cells 1 to 3, where within() rounds inward
// and gives only cell 2.
Cells Cells::meeting(double side, const Rect& box) {
  return block(side, floor(Vec2{box.x, box.y} / side),
               ceil(Vec2{box.right(), box.bottom()} / side));
}

Cells Cells::within(double side, const Rect& box) {
  return block(side, ceil(Vec2{box.x, box.y} / side),
               floor(Vec2{box.right(), box.bottom()} / side));
}

// A cell that no edge passes through is inside when an odd number of edges lie to its left.
Cells Cells::within(double side, std::span<const Vec2> outline) {
  Cells inside(side);
  Cells crossed(side);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vec2 top = outline[i] / side;
    Vec2 bottom = outline[(i + 1) % outline.size()] / side;
    if (top.y > bottom.y) std::swap(top, bottom);
    const auto x_at = [&](double y) {
      // Beyond the edge's ends x stays at the nearer end. This also catches horizontal edges,
      // which would divide by zero below.
      if (y <= top.y || y >= bottom.y) return y <= top.y ? top.x : bottom.x;
      return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
    };
    for (int y = index_of(top.y); y < index_of(std::ceil(bottom.y)); ++y) {
      // A straight edge is furthest left and right in a row at the row's two borders, so these two
      // values bound the cells it touches.
      const auto [left, right] = std::minmax({x_at(y), x_at(y + 1)});
      crossed.rows_[y] |= span(index_of(left), index_of(std::ceil(right)));
      const double middle = y + 0.5;
      // Half open, so that a corner exactly on the middle line isn't counted for both edges
      // passing through it. Each count flips all cells to its right: edges at 2 and 5 leave 2, 3
      // and 4 set.
      if (top.y <= middle && middle < bottom.y)
        inside.rows_[y] ^= span(index_of(std::ceil(x_at(middle))), kAcross);
    }
  }
  inside.remove(crossed);
  return inside;
}

void Cells::add(const Cells& other) {
  for (int y = 0; y < kAcross; ++y) rows_[y] |= other.rows_[y];
}

void Cells::remove(const Cells& other) {
  for (int y = 0; y < kAcross; ++y) rows_[y] &= ~other.rows_[y];
}

void Cells::keep(const Cells& other) {
  for (int y = 0; y < kAcross; ++y) rows_[y] &= other.rows_[y];
}

bool Cells::empty() const {
  return std::ranges::all_of(rows_, [](Row row) { return row == 0; });
}

std::vector<Rect> Cells::boxes() const {
  std::vector<Rect> boxes;
  auto left = rows_;
  for (int y = 0; y < kAcross; ++y) {
    while (left[y] != 0) {
      const int x = std::countr_zero(left[y]);
      const int width = std::countr_one(left[y] >> x);
      const Row run = span(x, x + width);
      int end = y;
      while (end < kAcross && (left[end] & run) == run) left[end++] &= ~run;
      boxes.push_back({x * side_, y * side_, width * side_, (end - y) * side_});
    }
  }
  return boxes;
}

}  // namespace platform
