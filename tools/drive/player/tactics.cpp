#include "drive/player/tactics.h"

#include <algorithm>

#include "drive/player/prey.h"

namespace drive {
namespace {

using Deed = Task::Deed;
using Place = Ways::Place;

// All in frames.
constexpr double kOutOfReachCost = 2000;
constexpr double kJumpBiteCost = 120;
constexpr double kTurnCost = 12;
constexpr double kCarryCost = 1.5;  // For each metre.
/// What it takes for fetching a throw from under a hovering gun, which fires from this far.
constexpr double kUnderFireCost = 600;
constexpr double kHoveringRange = 30;
/// It makes for where runners will be by then.
constexpr double kLead = 8;

/// How far off it waits for a chance, in metres.
constexpr double kThrowingGap = 22;
constexpr double kBurningGap = 13;

bool under_hovering_gun(const Game& game, const Body& supply) {
  return std::ranges::any_of(find_all(game, is_hovering_gun), [&](const BodyPtr& gun) {
    return std::abs(gun->position().x - supply.position().x) < kHoveringRange;
  });
}

}  // namespace

template <typename Test>
const Place* Tactics::first_place(const Test& suits) const {
  for (const Place& place : ways_.places()) {
    if (ways_.plan().firm(place.cell) && !ways_.plan().painful(place.cell) && suits(place.at)) {
      return &place;
    }
  }
  return nullptr;
}

Task Tactics::go_to(Vec2 point) const {
  Task task;
  const auto distance = [this, point](const Place& place) {
    return (place.at - point).length() + (ways_.plan().firm(place.cell) ? 0 : kHalfBody.x * 2);
  };
  if (ways_.places().empty()) return task;
  task.place = &*std::ranges::min_element(ways_.places(), {}, distance);
  task.cost = task.place->cost;
  return task;
}

Task Tactics::attack(const BodyPtr& quarry) const {
  if (!is_armoured(game_, *quarry)) {
    const Task bite = approach(Deed::bite, quarry);
    if (bite.cost < kOutOfReachCost) return bite;
    const Task from_afar = pelt(quarry);
    return from_afar.cost < kOutOfReachCost && !game::record(quarry).find("mc.torso") ? from_afar
                                                                                      : bite;
  }
  const bool fuel = game_.fire.horenie_pocet > 0;
  if (!is_burnable(game_, *quarry)) {
    const Task task = pelt(quarry);
    if (task.deed != Deed::go) return task;
  }
  if (fuel) return approach(Deed::burn, quarry);
  // A sheep that is still being chewed will fill the tank.
  if (game::jaw_holds(game::jaw_clip(game_), "ovecka")) return approach(Deed::burn, quarry);
  if (const std::optional<Task> task = fetch(find_all(game_, is_fuel), quarry)) return *task;
  return pelt(quarry);
}

Task Tactics::pelt(const BodyPtr& quarry) const {
  if (game::jaw_holds(game::jaw_clip(game_), "auto")) return approach(Deed::pelt, quarry);
  if (const std::optional<Task> task = fetch(find_all(game_, is_ammunition), quarry)) return *task;
  return approach(Deed::go, quarry);
}

Task Tactics::approach(Deed deed, const BodyPtr& body) const {
  const Rect box = bounds_after(*body, kLead);
  Task task{.deed = deed, .body = body, .quarry = body};
  if (deed == Deed::pelt) {
    task.place = first_place([&](Vec2 at) { return can_pelt_around(at, *body); });
  } else if (deed == Deed::burn && game::record(body).stihacka) {
    // It comes by again, and whoever runs at it runs into its rocket.
    task.place = first_place([](Vec2) { return true; });
  } else if (deed == Deed::burn) {
    task.place = first_place([&](Vec2 at) { return reach_.can_burn(at, box); });
  } else if (deed != Deed::go) {
    task.place = first_place([&](Vec2 at) { return reach_.can_bite(at, box); });
    const Place* under = first_place([&](Vec2 at) { return reach_.can_bite_in_a_jump(at, box); });
    task.needs_jump = under && (!task.place || under->cost + kJumpBiteCost < task.place->cost);
    if (task.needs_jump) task.place = under;
  }
  if (!task.place) {
    const bool from_afar = deed == Deed::pelt || deed == Deed::burn;
    task.place = from_afar
                     ? stand_off(box.centre(), deed == Deed::pelt ? kThrowingGap : kBurningGap)
                     : go_to(box.centre()).place;
    task.cost = kOutOfReachCost;
  }
  if (task.place) task.cost += task.place->cost + (task.needs_jump ? kJumpBiteCost : 0);
  if (sign(box.centre().x - feet(game_).x) != facing(game_)) task.cost += kTurnCost;
  return task;
}

bool Tactics::can_pelt_around(Vec2 at, const Body& target) const {
  // Where it already stands is where it throws from, so a place that the throw refuses there is
  // given up rather than waited at.
  const Vec2 here = feet(game_);
  const bool arrived = std::abs(here.x - at.x) < kArrival && std::abs(here.y - at.y) < 1;
  if (arrived && !reach_.can_pelt(here, target)) return false;
  // It never stops on the very spot.
  const Vec2 slack{1, 0};
  return reach_.can_pelt(at - slack, target) && reach_.can_pelt(at + slack, target);
}

const Place* Tactics::stand_off(Vec2 from, double distance) const {
  const Place* place = first_place([&](Vec2 at) {
    return std::abs(std::abs(at.x - from.x) - distance) < 1 && std::abs(at.y - from.y) < 30;
  });
  return place ? place : go_to(from).place;
}

std::optional<Task> Tactics::fetch(const std::vector<BodyPtr>& supplies,
                                   const BodyPtr& quarry) const {
  std::optional<Task> best;
  for (const BodyPtr& supply : supplies) {
    if (supply == quarry) continue;
    Task task = approach(Deed::fetch, supply);
    // With its mouth full it can't bite its way through, so it takes one that lies near the quarry.
    task.cost += kCarryCost * game::vzdialenost(*supply, *quarry);
    if (under_hovering_gun(game_, *supply)) task.cost += kUnderFireCost;
    if (task.cost < (best ? best->cost : kOutOfReachCost)) best = task;
  }
  if (best) best->quarry = quarry;
  return best;
}

}  // namespace drive
