#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "drive/player/senses.h"

namespace drive {

/// A square of the floor plan.
struct Cell {
  int column = 0;
  int row = 0;
};

/// Where the dinosaur's feet can be, on a grid: obstacles are grown by the size of its body, so
/// that it can be treated as a point. What it can bite its way through is left out.
class FloorPlan {
 public:
  static constexpr double kCellSize = 0.5;

  explicit FloorPlan(const Game& game);

  Cell cell_at(Vec2 point) const;
  Vec2 point_of(Cell cell) const;
  int index_of(Cell cell) const { return cell.column * rows_ + cell.row; }

  bool solid(Cell cell) const { return has(cell, kSolid); }
  bool deadly(Cell cell) const { return has(cell, kDeadly); }
  bool painful(Cell cell) const { return has(cell, kPainful); }
  /// It stands here, if only by an end of its body.
  bool floor(Cell cell) const;
  /// It stands here with its middle supported.
  bool firm(Cell cell) const;
  /// A floor that a crouch opens.
  bool opens(Cell cell) const { return floor(cell) && !solid({cell.column, cell.row + 1}); }

  /// The floor that one step left (-1) or right (1) leads to, without a fall.
  std::optional<Cell> step(Cell from, int way) const;
  /// The first floor at or below a cell; nothing if that is deadly.
  std::optional<Cell> fall(Cell from) const;
  /// The floor that feet at this point are on or above.
  std::optional<Cell> floor_under(Vec2 point) const;

 private:
  enum Flag : std::uint8_t { kSolid = 1, kLedge = 2, kSurface = 4, kDeadly = 8, kPainful = 16 };

  bool inside(Cell cell) const;
  bool has(Cell cell, Flag flag) const;
  void mark(Cell low, Cell high, Flag flag);
  void mark_around(const Rect& box, Flag flag);
  void add_body(const Game& game, const Body& body);
  void add_shape(const platform::Shape& shape, bool ledge);

  Vec2 origin_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> cells_;
};

}  // namespace drive
