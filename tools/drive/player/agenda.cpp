/*
 * Picks one task per call for the test player and keeps the clocks that decide when to give up on
 * something. A step ends when review finds it done or overdue, when an errand runs out of things
 * to do, or when a caller reports the act through finish_step. Hunting scores every quarry afresh
 * but remembers the present one, when that chase began and which chases failed. With no step left,
 * the hunt covers the whole level and then turns to the goal.
 */
#include "drive/player/agenda.h"

#include "drive/player/prey.h"

namespace drive {
namespace {

using Verb = RouteStep::Verb;

// All in frames.
constexpr int kLongestStep = 24 * 60;
constexpr int kLongestChase = 24 * 20;
constexpr int kLongestUnarmed = 24 * 2;
// One failed chase outweighs loyalty and the threat bonus together (15 + 70).
constexpr double kFailureCost = 300;
/// Keeps it from dithering between two.
constexpr double kLoyalty = 15;
constexpr double kThreatBonus = 70;
/// Stars come before the bite that would end the day.
constexpr double kStarBonus = 600;
constexpr int kMostTriesForStar = 2;
/// In metres.
constexpr double kArmourPreference = 3;

}  // namespace

Agenda::Agenda(const Game& game, Route route, bool stars)
    : game_(game), route_(std::move(route)), stars_(stars), step_began_(now(game)) {
  if (!stars) std::erase_if(route_, [](const RouteStep& step) { return step.for_star; });
  // Has to follow the erasure, which may change what the first step is.
  marked_ = nearest_to_step();
}

bool Agenda::review(const FloorPlan& plan) {
  // A jump is never done by this test, so without a call to finish_step it ends only after 1440
  // frames.
  if (!step() || (!step_done(plan) && now(game_) < step_began_ + kLongestStep)) return false;
  finish_step();
  return true;
}

void Agenda::finish_step() {
  ++next_;
  unarmed_since_.reset();
  step_began_ = now(game_);
  marked_ = nearest_to_step();
}

Task Agenda::choose(const Tactics& tactics) {
  switch (step() ? step()->verb : Verb::hunt) {
    case Verb::go: return tactics.go_to(step()->point);
    case Verb::attack:
    case Verb::pelt: return run_errand(tactics);
    case Verb::hunt: return choose_quarry(tactics);
    default: return {};
  }
}

std::vector<BodyPtr> Agenda::snacks() const {
  std::vector<BodyPtr> snacks = find_all(game_, is_prey);
  std::erase_if(snacks, [this](const BodyPtr& body) { return is_armoured(game_, *body); });
  return snacks;
}

bool Agenda::step_done(const FloorPlan& plan) const {
  const Vec2 off = step()->point - feet(game_);
  switch (step()->verb) {
    case Verb::go: return on_ground(game_) && std::abs(off.x) < 1 && std::abs(off.y) < 3;
    case Verb::ride: return off.length() < 3;
    case Verb::wait: return now(game_) >= step_began_ + step()->frames;
    case Verb::hunt: return quarries().empty();
    case Verb::attack: return !marked_ || !marked_->alive() || !is_breakable(game_, *marked_);
    case Verb::pelt: return !marked_ || !marked_->alive();
    case Verb::floor: {
      const Cell cell = plan.cell_at(step()->point);
      // Starts two rows above the point and accepts a floor down to two rows below it: for row 40,
      // rows 38 to 42.
      const std::optional<Cell> floor = plan.fall({cell.column, cell.row - 2});
      return floor && floor->row <= cell.row + 2 && plan.firm(*floor);
    }
    case Verb::jump: return false;
  }
  return false;
}

BodyPtr Agenda::nearest_to_step() const {
  if (!step()) return nullptr;
  BodyPtr nearest;
  // Bodies 6 m away or more are ignored, though an armoured one to throw at may be just under 9 m
  // off.
  double least = 6;
  for (const BodyPtr& body : game_.the_world->bodies()) {
    const bool throw_at = step()->verb == Verb::pelt;
    const bool crane = throw_at && game::record(body).zeriav;
    if (!crane && !is_breakable(game_, *body)) continue;
    // A throw is meant for the boss there, not for a load that has come to rest by it.
    const double preference = throw_at && is_armoured(game_, *body) ? kArmourPreference : 0;
    // For a throw, a boss at 5 m counts as 2 and so beats a crate at 2.5 m.
    if (const double distance = gap(step()->point, body->bounds()) - preference; distance < least) {
      least = distance;
      nearest = body;
    }
  }
  return nearest;
}

std::vector<BodyPtr> Agenda::quarries() const {
  std::vector<BodyPtr> found = find_all(game_, is_prey);
  for (const BodyPtr& body : stars_ ? find_all(game_, holds_star) : std::vector<BodyPtr>{}) {
    const auto failed = failures_.find(body->id());
    if (failed == failures_.end() || failed->second < kMostTriesForStar) found.push_back(body);
  }
  if (!step()) return found;
  const Rect region = step()->region;
  std::erase_if(found,
                [region](const BodyPtr& body) { return !region.contains(body->position()); });
  return found;
}

Task Agenda::run_errand(const Tactics& tactics) {
  for (const BodyPtr& officer : find_all(game_, is_threat)) {
    if (const Task task = tactics.attack(officer); task.cost < kThreatBonus) return task;
  }
  if (!marked_) return {};
  const Task task = step()->verb == Verb::pelt ? tactics.pelt(marked_) : tactics.attack(marked_);
  // With nothing left to throw it gives up, once the last throw has had time to come to rest.
  unarmed_since_ =
      task.deed == Task::Deed::go ? unarmed_since_.value_or(now(game_)) : std::optional<int>();
  // The clock keeps its first frame while one walk follows another, and any other deed clears it.
  // The task returned in this frame still belongs to the step just ended.
  if (unarmed_since_ && now(game_) > *unarmed_since_ + kLongestUnarmed) finish_step();
  return task;
}

Task Agenda::choose_quarry(const Tactics& tactics) {
  if (quarry_ && now(game_) > chase_began_ + kLongestChase) {
    if (!is_armoured(game_, *quarry_)) ++failures_[quarry_->id()];
    // Forgetting the quarry takes away its loyalty bonus and restarts the clock, even if the same
    // body is chosen again.
    quarry_.reset();
  }
  std::optional<Task> best;
  for (const BodyPtr& body : quarries()) {
    Task task = tactics.attack(body);
    task.cost += kFailureCost * failures_[body->id()];
    // With costs of 50 for a new body and 60 for the present one, the present one wins at 45.
    if (body == quarry_) task.cost -= kLoyalty;
    if (is_threat(game_, *body)) task.cost -= kThreatBonus;
    if (stars_ && is_armoured(game_, *body)) task.cost += kStarBonus;
    if (!best || task.cost < best->cost) best = task;
  }
  if (!best) {
    const game::Level& level = game_.level;
    if (level.boss_level || !level.ciel_body) return {};
    const Rect goal = level.ciel_body->bounds();
    // The inner maximum keeps the upper limit from falling below the lower, which std::clamp
    // requires. A goal at y 10 gives 12 to 16 if it is 6 high, and just 12 if it is 1 high.
    return tactics.go_to({goal.centre().x, std::clamp(feet(game_).y, goal.y + 2,
                                                      goal.y + std::max(goal.height, 2.0))});
  }
  // Compared before the quarry is overwritten, so that the clock restarts only on a change.
  if (best->quarry != quarry_) chase_began_ = now(game_);
  quarry_ = best->quarry;
  return *best;
}

}  // namespace drive
