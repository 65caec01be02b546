#include "game/play/targets_left.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/play/dinosaur/rig.h"
#include "game/play/screen.h"
#include "game/play/threat_marks.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

/// Metres short of the goal, or of the end, where the player may think the day is done.
constexpr double kNearTheEnd = 14;
/// Metres above or below the goal's own height within which the dinosaur is on its floor.
constexpr double kSameFloor = 2;
/// Metres from a gate that is shut until enough are eaten.
constexpr double kNearTheGate = 24;
/// So few people left to eat that one who hid may be all that stands between the player and the
/// goal.
constexpr int kFewLeft = 2;
/// The pointer keeps this far inside the screen, below the counters; over a target in view it
/// stands this far above its origin.
constexpr double kInset = 40;
constexpr double kTopInset = 90;
constexpr double kAbove = 70;

constexpr TagSet kVehicles{"auto", "kamion", "valec", "podvozok", "transporter", "stihacka"};

bool counts_as_vehicle(const BodyClip& clip) {
  if (clip.kamen.has_value() || clip.nepriatel) return false;
  return kVehicles.has(clip.meno);
}

/// Sheep feed the fire and don't count; the police cars and the fleeing bus count with the people.
bool counts_as_meal(const BodyClip& clip) {
  if (is_person(clip)) return clip.typ != "ovecka";
  return clip.meno == "auto" && (clip.policecar.has_value() || clip.bus2);
}

/// What is left to do, and how to find it.
struct Targets {
  int left = 0;
  std::string_view saying;
  bool (*counts)(const BodyClip&) = nullptr;
};

const Body* nearest(const Game& game, bool (*counts)(const BodyClip&)) {
  const Vec2 from = game.dinosaur.cart->position();
  const Body* nearest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (const BodyPtr& body : game.the_world->bodies()) {
    if (!counts(record(body))) continue;
    const double distance = (body->position() - from).length();
    if (distance >= best) continue;
    best = distance;
    nearest = body.get();
  }
  return nearest;
}

/// In a building the goal may lie storeys above where the dinosaur passes under it.
bool on_goal_floor(const Game& game) {
  const Level& level = game.level;
  if (level.cielik_x <= 0 || !level.ciel_body) return true;
  const platform::Rect goal = level.ciel_body->bounds();
  const double y = game.dinosaur.cart->position().y;
  return y >= goal.y - kSameFloor && y <= goal.bottom() + kSameFloor;
}

bool near_the_end(const Game& game) {
  const Level& level = game.level;
  const double end =
      level.cielik_x > 0 ? std::min(level.cielik_x, level.hranica_prava_x) : level.hranica_prava_x;
  return game.dinosaur.cart->position().x >= end - kNearTheEnd && on_goal_floor(game);
}

/// Not once the day is won or lost.
bool counting(const Game& game, const ClipPtr& counter) {
  const Level& level = game.level;
  return counter && counter->on_stage() && !level.well_done_vybehlo && !level.restart_vybehnuty;
}

int vehicles_left(const Game& game) {
  // A boss day is won where the boss falls.
  if (game.level.boss_level || !counting(game, game.hud.destroyed) || !near_the_end(game)) return 0;
  return std::max(0, game.counters.pocet_aut - game.counters.pocet_destroyed);
}

/// People still to eat before a shut gate near by opens; none if there is no such gate.
int eaten_short_of_gate(const Game& game) {
  const double from = game.dinosaur.cart->position().x;
  int short_of = 0;
  for (const BodyPtr& body : game.the_world->bodies()) {
    const BodyClip& gate = record(body);
    if (gate.meno != "zachytka" || std::abs(body->position().x - from) > kNearTheGate) continue;
    short_of = std::max(short_of, gate.vzd - game.counters.pocet_eaten);
  }
  return short_of;
}

// Says what the counter says. Who hangs from the jaws is counted at the next click, so until then
// it says nothing.
int people_left(const Game& game) {
  if (!counting(game, game.hud.eaten) || won_by_eating_the_boss(game.scene_frame())) return 0;
  if (holds_uncounted(jaw_clip(game))) return 0;
  const int left = std::max(0, game.counters.pocet_ludi - game.counters.pocet_eaten);
  if (const int at_gate = std::min(left, eaten_short_of_gate(game)); at_gate > 0) return at_gate;
  return near_the_end(game) || left <= kFewLeft ? left : 0;
}

Targets targets_left(const Game& game) {
  // The hint says what is left itself.
  if (game.hud.helper->visible()) return {};
  if (const int left = vehicles_left(game)) return {left, "WRECK", counts_as_vehicle};
  if (const int left = people_left(game)) return {left, "EAT", counts_as_meal};
  return {};
}

void aim(Clip& pointer, const Body& target) {
  const BodyClip& clip = record(target);
  const Vec2 at = clip.global_position();
  if (in_view(clip) && at.y < kScreenHeight - kInset) {
    pointer.set_position({at.x, std::max(kTopInset, at.y - kAbove)});
    return pointer.get("arrow").set_rotation(90);
  }
  const Vec2 edge{std::clamp(at.x, kInset, kScreenWidth - kInset),
                  std::clamp(at.y, kTopInset, kScreenHeight - kInset)};
  pointer.set_position(edge);
  const Vec2 line = at - edge;
  pointer.get("arrow").set_rotation(platform::to_degrees(std::atan2(line.y, line.x)));
}

}  // namespace

void point_to_targets_left(Game& game) {
  if (!game.hud.threats || !game.hud.threats->on_stage()) return;
  Clip& pointer = game.hud.threats->get("target");
  platform::TextField& text = game.hud.threats->get_text("left");
  const Targets targets = targets_left(game);
  const Body* target = targets.left > 0 ? nearest(game, targets.counts) : nullptr;
  pointer.set_visible(target != nullptr);
  text.set_visible(target != nullptr);
  if (!target) return;
  text.set_text(fmt::format("{} MORE TO {}", targets.left, targets.saying));
  aim(pointer, *target);
}

}  // namespace game
