/*
 * Searches the floor plan outward from the dinosaur's feet, cheapest place first, in the manner of
 * Dijkstra. The constructor settles places, next_to offers the walks, falls and drops that lead on
 * from each, and add_jumps adds simulated leaps. Every settled place keeps the index of the one
 * before it, and first_move follows these links back from a goal to find what to do now.
 */
#include "drive/player/ways.h"

#include <queue>
#include <unordered_map>

#include "drive/player/leap.h"

namespace drive {
namespace {

using Kind = Move::Kind;

// All in frames.
constexpr double kStepCost = 0.6;
constexpr double kFallCost = 14;
constexpr double kJumpCost = 25;
constexpr double kRunUpCost = 20;
constexpr double kNarrowLandingCost = 30;
constexpr double kPainCost = 40;

/// A take-off or landing with less floor than this on either side may be missed.
constexpr double kSafeRoom = 1;
constexpr int kShortPush = 6;
/// A crouch keeps floors open for at least this many rows.
constexpr int kDropRows = 3;

}  // namespace

Ways::Ways(const Game& game) : plan_(game) {
  const std::optional<Cell> start = plan_.floor_under(feet(game));
  if (!start) return;
  const auto dearer = [](const Place& a, const Place& b) { return a.cost > b.cost; };
  std::priority_queue<Place, std::vector<Place>, decltype(dearer)> open(dearer);
  std::unordered_map<int, double> cheapest{{plan_.index_of(*start), 0}};
  open.push({.cell = *start});
  while (!open.empty()) {
    Place place = open.top();
    open.pop();
    // A cell may be queued again at a lower cost while its older entry stays in the queue.
    // Skipping the outdated entry settles each cell just once.
    if (place.cost > cheapest[plan_.index_of(place.cell)]) continue;
    place.at = plan_.point_of(place.cell);
    for (Place& next : next_to(place)) {
      next.cost += place.cost + (plan_.painful(next.cell) ? kPainCost : 0);
      // This is the index that the current place gets when it is stored after the loop, so nothing
      // may be added to places_ in between.
      next.previous = static_cast<int>(places_.size());
      const auto [known, fresh] = cheapest.try_emplace(plan_.index_of(next.cell), next.cost);
      if (!fresh && known->second <= next.cost) continue;
      known->second = next.cost;
      open.push(next);
    }
    places_.push_back(place);
  }
}

// Needs a goal taken from places(). The loop runs from the goal back to the start and overwrites
// the move each time, so the one nearest the start wins.
Move Ways::first_move(const Place& goal) const {
  const Vec2 start = places_.front().at;
  Move move{Kind::walk, start, goal.at, sign(goal.at.x - start.x)};
  for (const Place* place = &goal; place->previous >= 0; place = &places_[place->previous]) {
    const Place& before = places_[place->previous];
    if (place->kind != Kind::walk) {
      move = {place->kind, before.at, place->at, place->way};
    } else if (before.previous >= 0 && before.kind == Kind::walk && before.way != place->way) {
      // The head of a flight of stairs: the whole body must be up before it turns back.
      move = {Kind::walk, start, before.at + Vec2{2 * kHalfBody.x * before.way, 0}, before.way};
    }
  }
  return move;
}

std::vector<Ways::Place> Ways::next_to(const Place& from) const {
  std::vector<Place> next;
  const Cell cell = from.cell;
  for (const int way : {-1, 1}) {
    if (const auto to = plan_.step(cell, way)) {
      next.push_back({.cell = *to, .cost = kStepCost, .way = way});
    } else if (const auto below = plan_.fall({cell.column + way, cell.row})) {
      next.push_back({.cell = *below, .cost = kFallCost, .kind = Kind::fall, .way = way});
    }
    // Trying leaps from even columns only keeps down the number to simulate.
    if (cell.column % 2 == 0 && plan_.firm(cell)) add_jumps(from, way, next);
  }
  if (!plan_.opens(cell)) return next;
  if (const auto below = plan_.fall({cell.column, cell.row + kDropRows})) {
    next.push_back({.cell = *below, .cost = kJumpCost, .kind = Kind::drop});
  }
  return next;
}

void Ways::add_jumps(const Place& from, int way, std::vector<Place>& next) const {
  const auto roomy = [this](Cell cell) {
    return has_room(cell, -1, kSafeRoom) && has_room(cell, 1, kSafeRoom);
  };
  const auto add = [&](Kind kind, double run_speed, int push_frames) {
    const auto landing = land(plan_, take_off(from.at, run_speed * way, way, push_frames));
    if (!landing || !plan_.firm(landing->cell)) return;
    // Each narrow end counts once: a tight take-off and a tight landing add 2 * 30 = 60 frames.
    const double risk = (!roomy(landing->cell) + !roomy(from.cell)) * kNarrowLandingCost;
    next.push_back({.cell = landing->cell,
                    .cost = kJumpCost + landing->frames + risk + (run_speed > 0 ? kRunUpCost : 0),
                    .kind = kind,
                    .way = way});
  };
  for (const int push_frames : {0, kShortPush, kFullPush}) add(Kind::standing_jump, 0, push_frames);
  // The run-up lies behind the take-off, hence the opposite direction.
  if (!has_room(from.cell, -way, kRunUp)) return;
  for (const int push_frames : {0, kFullPush}) add(Kind::running_jump, kRunningSpeed, push_frames);
}

// Walks cell by cell until the distance is covered. A missing step or a painful cell counts as no
// room.
bool Ways::has_room(Cell from, int way, double metres) const {
  for (double walked = 0; walked < metres; walked += FloorPlan::kCellSize) {
    const std::optional<Cell> next = plan_.step(from, way);
    if (!next || plan_.painful(*next)) return false;
    from = *next;
  }
  return true;
}

}  // namespace drive
