#include "drive/player/floor_plan.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace drive {
namespace {

using platform::to_int;

/// Half the body's length, and its height, in cells.
constexpr int kHalfLength = 3;
constexpr int kHeight = 3;
constexpr int kHighestStep = 1;
constexpr int kDeepestStep = 2;
/// The plan reaches this far above and below the dinosaur.
constexpr double kHalfSpan = 80;
constexpr double kMargin = 0.5;

/// These give way to a bite, open by themselves or don't stay put.
constexpr game::TagSet kNoObstacles{"krabica",  "spotrebic", "zabrana", "transporter", "valec",
                                    "stihacka", "kamen",     "crepina", "maso",        "strela"};
/// Lighter things are pushed aside.
constexpr double kLightestObstacle = 3;

/// The heights at which a vertical line enters and leaves an outline, top first.
std::vector<double> crossings(const std::vector<Vec2>& outline, double x) {
  std::vector<double> heights;
  Vec2 a = outline.back();
  for (const Vec2 b : outline) {
    if ((a.x <= x) != (b.x <= x)) heights.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    a = b;
  }
  std::ranges::sort(heights);
  return heights;
}

}  // namespace

FloorPlan::FloorPlan(const Game& game)
    : origin_{std::ceil(game.level.hranica_lava_x), std::round(feet(game).y) - kHalfSpan},
      columns_(std::max(to_int((game.level.hranica_prava_x - origin_.x) / kCellSize), 0)),
      rows_(to_int(2 * kHalfSpan / kCellSize)),
      cells_(static_cast<std::size_t>(columns_ * rows_)) {
  for (const auto& shape : game.the_world->ground()->shapes()) add_shape(*shape, false);
  for (const BodyPtr& body : game.the_world->bodies()) add_body(game, *body);
}

Cell FloorPlan::cell_at(Vec2 point) const {
  const Vec2 at = (point - origin_) / kCellSize;
  return {to_int(std::floor(at.x + 0.5)), to_int(std::floor(at.y + 0.5))};
}

Vec2 FloorPlan::point_of(Cell cell) const {
  return origin_ + Vec2{cell.column * kCellSize, cell.row * kCellSize};
}

bool FloorPlan::floor(Cell cell) const {
  if (!inside(cell) || solid(cell) || deadly(cell)) return false;
  return has(cell, kLedge) || solid({cell.column, cell.row + 1});
}

bool FloorPlan::firm(Cell cell) const {
  // On a slope the body's high end holds it a little above the surface.
  for (int below = 0; below <= kHalfLength; ++below) {
    if (has({cell.column, cell.row + below}, kSurface)) return floor(cell);
  }
  return false;
}

std::optional<Cell> FloorPlan::step(Cell from, int way) const {
  for (int down = -kHighestStep; down <= kDeepestStep; ++down) {
    if (const Cell to{from.column + way, from.row + down}; floor(to)) return to;
  }
  return std::nullopt;
}

std::optional<Cell> FloorPlan::fall(Cell from) const {
  for (; inside(from) && !solid(from) && !deadly(from); ++from.row) {
    if (floor(from)) return from;
  }
  return std::nullopt;
}

std::optional<Cell> FloorPlan::floor_under(Vec2 point) const {
  const Cell at = cell_at(point);
  // The grid is coarse, so the feet may seem to be in a wall or a slope.
  for (const int aside : {0, -1, 1, -2, 2, -3, 3}) {
    for (const int down : {0, -1, 1, -2, -3}) {
      if (const Cell near{at.column + aside, at.row + down}; floor(near)) return near;
    }
  }
  return fall(at);
}

bool FloorPlan::inside(Cell cell) const {
  return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

bool FloorPlan::has(Cell cell, Flag flag) const {
  if (inside(cell)) return (cells_[index_of(cell)] & flag) != 0;
  return flag == (cell.row < rows_ ? kSolid : kDeadly);
}

void FloorPlan::mark(Cell low, Cell high, Flag flag) {
  for (int column = std::max(low.column, 0); column <= std::min(high.column, columns_ - 1);
       ++column) {
    for (int row = std::max(low.row, 0); row <= std::min(high.row, rows_ - 1); ++row) {
      cells_[index_of({column, row})] |= flag;
    }
  }
}

void FloorPlan::mark_around(const Rect& box, Flag flag) {
  const double aside = kHalfBody.x + kMargin;
  mark(cell_at({box.x - aside, box.y - kMargin}),
       cell_at({box.right() + aside, box.bottom() + 2 * kHalfBody.y}), flag);
}

void FloorPlan::add_body(const Game& game, const Body& body) {
  const BodyClip& clip = game::record(body);
  if (body.shapes().empty()) return;
  if (clip.meno == "mina") return mark_around(body.bounds(), kDeadly);
  if (clip.meno == "ostne") mark_around(body.bounds(), kPainful);
  if (!blocks_dinosaur(game, body) || kNoObstacles.has(clip.meno)) return;
  // A standing crane falls at a touch.
  if (clip.zeriav && body.has_joints() && !game.player().spusti_padanie_zeriavu) return;
  if (!body.is_static() && !body.has_joints() && body.mass() < kLightestObstacle) return;
  const bool ledge = clip.nedotykovy_objekt || clip.meno == "schodovy_prepad";
  for (const auto& shape : body.shapes()) add_shape(*shape, ledge);
}

void FloorPlan::add_shape(const platform::Shape& shape, bool ledge) {
  constexpr double kInset = 0.01;
  const std::vector<Vec2> outline = shape.outline();
  const Rect box = shape.bounds();
  if (box.width < 4 * kInset) return;
  const int last = cell_at({box.right(), 0}).column;
  for (int column = cell_at({box.x, 0}).column; column <= last; ++column) {
    // Clamped, so that a thin wall can't slip between two columns.
    const double x =
        std::clamp(point_of({column, 0}).x, box.x + 2 * kInset, box.right() - 2 * kInset);
    const std::vector<double> heights = crossings(outline, x);
    for (std::size_t i = 0; i + 1 < heights.size(); i += 2) {
      const Cell top{column, cell_at({x, heights[i]}).row};
      mark(top, top, kSurface);
      if (ledge) {
        mark(top, top, kLedge);
      } else {
        mark({column - kHalfLength, top.row + 1},
             {column + kHalfLength, cell_at({x, heights[i + 1]}).row + kHeight - 1}, kSolid);
      }
    }
  }
}

}  // namespace drive
