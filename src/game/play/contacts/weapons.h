#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/model/game.h"

namespace game {

/// A throw slower than this is harmless, in metres a second.
inline constexpr double kDeadlySpeed = 7;

/// What the dinosaur's mouth, feet, throws and fire do to the bodies that they meet.
class Weapons {
 public:
  explicit Weapons(Game& game) : game_(game) {}

  /// Does nothing unless `a` is one of those four. Both bodies have records.
  void touch(const platform::Contact& contact);
  /// Picks the one body that the bite takes, and lets the fire work.
  void end();

 private:
  void stomp(BodyClip& foot, Body& target);
  void strike(const platform::Contact& contact);
  void bite();
  void feed_fire(const Body& particle, Body& target);
  void spread_flames();
  void scorch();
  void smoulder();

  Game& game_;
  /// What the biting mouth overlaps in this step.
  std::vector<BodyPtr> in_mouth_;
  /// The fire particles on each body in this step, all by their ids.
  std::map<int, std::pair<BodyPtr, std::set<int>>> in_fire_;
  /// Jet packs that fire has touched, by their ids, and for how many more steps they burn.
  std::map<int, std::pair<BodyPtr, int>> smouldering_;
  /// The ids of each thrown body and what it has hit.
  std::set<std::pair<int, int>> struck_;
  /// The landing under way, and the snap, have met the motorbike.
  bool landed_on_bike_ = false;
  bool bit_bike_ = false;
  /// The last frame in which a foot touched it.
  int feet_on_bike_ = 0;
};

}  // namespace game
