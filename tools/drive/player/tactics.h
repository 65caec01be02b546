#pragma once

#include <optional>

#include "drive/player/reach.h"
#include "drive/player/ways.h"

namespace drive {

/// The next thing to do, and where from.
struct Task {
  /// `fetch` bites its body for what comes after: a load to throw, or fuel.
  enum class Deed { go, bite, fetch, pelt, burn };
  Deed deed = Deed::go;
  BodyPtr body;
  /// The body that it is all about: `body`, or what that is fetched for.
  BodyPtr quarry;
  /// Null when there is no floor to stand on. Good until the ways are worked out again.
  const Ways::Place* place = nullptr;
  /// In frames; very high when the place is only the nearest there is.
  double cost = 0;
  /// The body is out of reach from the ground.
  bool needs_jump = false;
};

/// Picks weapons and places. Made afresh whenever the ways are.
class Tactics {
 public:
  Tactics(const Game& game, const Reach& reach, const Ways& ways)
      : game_(game), reach_(reach), ways_(ways) {}

  Task go_to(Vec2 point) const;
  /// With whatever suits the body best and is to be had.
  Task attack(const BodyPtr& quarry) const;
  /// Throws something at it, fetching that first.
  Task pelt(const BodyPtr& quarry) const;

 private:
  Task approach(Task::Deed deed, const BodyPtr& body) const;
  /// Wherever near `at` its walk there ends.
  bool can_pelt_around(Vec2 at, const Body& target) const;
  const Ways::Place* stand_off(Vec2 from, double distance) const;
  /// The one that is quickest to get, if any can be reached.
  std::optional<Task> fetch(const std::vector<BodyPtr>& supplies, const BodyPtr& quarry) const;
  template <typename Test>
  const Ways::Place* first_place(const Test& suits) const;

  const Game& game_;
  const Reach& reach_;
  const Ways& ways_;
};

}  // namespace drive
