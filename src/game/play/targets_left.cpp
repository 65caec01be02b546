#include "game/play/targets_left.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/play/screen.h"
#include "game/play/threat_marks.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

/// Metres short of the goal, or of the end, where the player may think the day is done.
constexpr double kNearTheEnd = 14;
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

const Body* nearest_vehicle(const Game& game) {
  const Vec2 from = game.dinosaur.cart->position();
  const Body* nearest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (const BodyPtr& body : game.the_world->bodies()) {
    if (!counts_as_vehicle(record(body))) continue;
    const double distance = (body->position() - from).length();
    if (distance >= best) continue;
    best = distance;
    nearest = body.get();
  }
  return nearest;
}

bool near_the_end(const Game& game) {
  const Level& level = game.level;
  const double end =
      level.cielik_x > 0 ? std::min(level.cielik_x, level.hranica_prava_x) : level.hranica_prava_x;
  return game.dinosaur.cart->position().x >= end - kNearTheEnd;
}

int vehicles_left(const Game& game) {
  const Counters& counters = game.counters;
  const bool counted = game.hud.destroyed && game.hud.destroyed->on_stage();
  if (!counted || game.level.boss_level || game.level.well_done_vybehlo) return 0;
  return std::max(0, counters.pocet_aut - counters.pocet_destroyed);
}

void aim(Clip& pointer, const Body& target) {
  const BodyClip& clip = record(target);
  const Vec2 at = clip.global_position();
  if (in_view(clip)) {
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
  const int left = vehicles_left(game);
  const Body* target = left > 0 && near_the_end(game) ? nearest_vehicle(game) : nullptr;
  pointer.set_visible(target != nullptr);
  text.set_visible(target != nullptr);
  if (!target) return;
  text.set_text(fmt::format("{} MORE TO WRECK", left));
  aim(pointer, *target);
}

}  // namespace game
