#pragma once

#include <map>

#include "drive/player/route.h"
#include "drive/player/tactics.h"

namespace drive {

/// Decides what the test player is after: its route's steps in order, then all prey, nearest first,
/// and then the goal.
class Agenda {
 public:
  Agenda(const Game& game, Route route, bool stars);

  /// The route's present step, or null once it is through.
  const RouteStep* step() const { return next_ < route_.size() ? &route_[next_] : nullptr; }
  /// Moves on if the step is done or has taken far too long. True if it did.
  bool review(const FloorPlan& plan);
  /// For the steps that end with an act of the player's: a jump, a throw.
  void finish_step();

  Task choose(const Tactics& tactics);
  /// What is worth a bite in passing.
  std::vector<BodyPtr> snacks() const;

 private:
  bool step_done(const FloorPlan& plan) const;
  BodyPtr nearest_to_step() const;
  std::vector<BodyPtr> quarries() const;
  Task run_errand(const Tactics& tactics);
  Task choose_quarry(const Tactics& tactics);

  const Game& game_;
  Route route_;
  bool stars_;
  std::size_t next_ = 0;
  int step_began_ = 0;
  /// The body that the step names.
  BodyPtr marked_;
  std::optional<int> unarmed_since_;

  BodyPtr quarry_;
  int chase_began_ = 0;
  /// By body id: how often a chase has led nowhere.
  std::map<int, int> failures_;
};

}  // namespace drive
