#pragma once

#include "drive/player/floor_plan.h"

namespace drive {

/// One stretch of a way, from floor to floor.
struct Move {
  enum class Kind { walk, fall, drop, standing_jump, running_jump };
  Kind kind = Kind::walk;
  Vec2 from;
  Vec2 to;
  /// The way to face.
  int way = 1;
};

/// The room that a running jump needs behind it, in metres.
inline constexpr double kRunUp = 7;
/// A walk to a place ends this near it, in metres.
inline constexpr double kArrival = 0.7;

/// The quickest way from where the dinosaur stands to every floor that it can reach.
class Ways {
 public:
  struct Place {
    Cell cell;
    Vec2 at;
    /// Frames to get there, with something added for each risk on the way.
    double cost = 0;
    int previous = -1;
    Move::Kind kind = Move::Kind::walk;
    int way = 1;
  };

  explicit Ways(const Game& game);

  const FloorPlan& plan() const { return plan_; }
  /// Cheapest first. Empty when there is no floor under the dinosaur.
  const std::vector<Place>& places() const { return places_; }
  /// The first move toward a place that is more than a straight walk; failing that, the walk.
  Move first_move(const Place& goal) const;

 private:
  std::vector<Place> next_to(const Place& from) const;
  void add_jumps(const Place& from, int way, std::vector<Place>& next) const;
  bool has_room(Cell from, int way, double metres) const;

  FloorPlan plan_;
  std::vector<Place> places_;
};

}  // namespace drive
