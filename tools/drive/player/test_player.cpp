/*
 * Plays a level frame by frame: it decides on a task, then moves the legs, then the jaws. Thinking
 * comes first because it builds the ways that the legs use and the task that both serve. The
 * task's place points into those ways, so the two are renewed together. Between decisions the old
 * task is carried on.
 */
#include "drive/player/test_player.h"

#include <fmt/core.h>

#include "drive/player/prey.h"

namespace drive {
namespace {

using Deed = Task::Deed;
using Verb = RouteStep::Verb;

}  // namespace

TestPlayer::TestPlayer(const Game& game, Route route, bool stars, Pace pace)
    : game_(game),
      pace_(pace),
      dinosaur_(game.dinosaur.cart),
      thumbs_(game.runtime.input),
      reach_(game),
      legs_(game, thumbs_),
      jaws_(game, reach_, thumbs_, pace.bite_delay),
      agenda_(game, std::move(route), stars) {}

void TestPlayer::act() {
  // The sticks are dead until the curtain has risen.
  if (!game_.dinosaur.tgorm || game_.root.find("tien")) return;
  think();
  work_legs();
  work_jaws();
}

void TestPlayer::lift_thumbs() {
  thumbs_.lean(0);
  thumbs_.release();
}

std::string TestPlayer::intention() const {
  // Indexed by the deed, so it must keep the order of `Task::Deed`.
  constexpr std::string_view kDeeds[] = {"go", "bite", "fetch", "throw at", "burn"};
  std::string text = fmt::format("at {:.0f} {:.0f}: ", feet(game_).x, feet(game_).y);
  if (!task_.place) return text + "wait";
  text += kDeeds[static_cast<int>(task_.deed)];
  if (task_.body) {
    const Vec2 at = task_.body->position();
    text += fmt::format(" {} at {:.0f} {:.0f},", game::record(task_.body).meno.text(), at.x, at.y);
  }
  text += fmt::format(" standing at {:.0f} {:.0f}", task_.place->at.x, task_.place->at.y);
  if (!task_.quarry || !is_armoured(game_, *task_.quarry)) return text;
  return text + fmt::format("; its life is {:.0f}", game::record(task_.quarry).zivot);
}

void TestPlayer::think() {
  if (ways_ && agenda_.review(ways_->plan())) think_again_ = 0;
  if (task_.body && !task_.body->alive()) think_again_ = 0;
  const bool committed = legs_.leaping() || legs_.taking_run_up();
  // Zero forces a new look even in mid-leap, as on the first frame; otherwise a leap or run-up is
  // finished first.
  if (think_again_ > 0 && (committed || now(game_) < think_again_)) return;
  ways_.emplace(game_);
  const Tactics tactics(game_, reach_, *ways_);
  if (keeps_to_quarry()) {
    task_ = tactics.attack(task_.quarry);
  } else {
    task_ = agenda_.choose(tactics);
    // Not renewed while it keeps to its quarry, so the reaction time runs from the choice itself.
    // With a reaction of 0 it chooses anew at every look.
    decided_ = now(game_);
  }
  think_again_ = now(game_) + pace_.look;
}

bool TestPlayer::keeps_to_quarry() const {
  const RouteStep* step = agenda_.step();
  return now(game_) < decided_ + pace_.reaction && (!step || step->verb == Verb::hunt) &&
         task_.quarry && task_.quarry->alive();
}

void TestPlayer::work_legs() {
  const FloorPlan& plan = ways_->plan();
  if (legs_.leaping()) return legs_.fly(plan);
  if (can_jump(game_) && !find_all(game_, is_incoming).empty()) {
    // Aims where its present speed would take it in one second, so it dodges without breaking its
    // run.
    return legs_.jump(feet(game_) + Vec2{speed(game_).x, 0}, plan);
  }
  if (const RouteStep* step = agenda_.step(); step && step->verb == Verb::jump) {
    const int way = sign(step->point.x - feet(game_).x);
    // The step stays on the agenda until it faces the right way and can take off.
    if (way != facing(game_) || !can_jump(game_)) return legs_.stand(way);
    legs_.jump(step->point, plan);
    return agenda_.finish_step();
  }
  if (!task_.place) return legs_.stand(facing(game_));

  const Move move = ways_->first_move(*task_.place);
  const bool there =
      move.kind == Move::Kind::walk && std::abs(move.to.x - feet(game_).x) < kArrival;
  there&& task_.body ? strike_from_here() : legs_.follow(move, plan);
}

void TestPlayer::strike_from_here() {
  const Body& body = *task_.body;
  const int way = sign(body.bounds().centre().x - feet(game_).x);
  const bool poised = way == facing(game_) && can_jump(game_) && std::abs(speed(game_).x) < 1;
  // `can_pelt` also accepts a throw from the ground, so the jump is kept for when spitting now
  // would miss.
  const bool lob =
      task_.deed == Deed::pelt && !reach_.spit_hits(body) && reach_.can_pelt(feet(game_), body);
  if (poised && (lob || (task_.needs_jump && jaws_.free()))) {
    legs_.jump(feet(game_), ways_->plan());
  } else {
    legs_.stand(way);
  }
}

void TestPlayer::work_jaws() {
  const bool aimed = task_.body && task_.body->alive();
  if (aimed && task_.deed == Deed::burn && !jaws_.loaded()) return jaws_.burn(*task_.body);
  const bool throws = task_.deed == Deed::pelt || task_.deed == Deed::fetch;
  if (throws && jaws_.loaded() && task_.quarry->alive()) {
    // Until the throw is made, a loaded jaw does nothing else. Once it is made the load is gone
    // and the task is out of date, so it thinks again next frame.
    if (!jaws_.pelt(*task_.quarry)) return;
    if (agenda_.step() && agenda_.step()->verb == Verb::pelt) agenda_.finish_step();
    think_again_ = 0;
    return;
  }
  std::vector<BodyPtr> prey = find_all(game_, is_in_the_way);
  if (aimed && task_.deed != Deed::go) prey.push_back(task_.body);
  // Snacks are left out while it fetches or throws, as they would fill the mouth that the load
  // needs.
  if (!throws) std::ranges::copy(agenda_.snacks(), std::back_inserter(prey));
  jaws_.snap_at(prey);
}

}  // namespace drive
