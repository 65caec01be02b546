#include "game/play/boss_bar.h"

#include <fmt/core.h>

#include <cmath>

#include "game/play/hurt.h"
#include "game/play/vehicles/motorbike.h"

namespace game {
namespace {

/// A flyer has no life to lose until his first hit, and flies on until shot down.
bool unhurt_flyer(const BodyClip& enemy) { return enemy.pilko && enemy.zivot == 0; }

double life_share(const BodyClip& enemy) {
  return unhurt_flyer(enemy) ? 1 : std::max(enemy.zivot, 0.0) / 100;
}

bool still_to_beat(const BodyClip& enemy) {
  if (enemy.title.empty() || !enemy.on_stage() || enemy.meno == "kocka") return false;
  if (enemy.meno.contains("znicit")) return false;
  return enemy.zivot > 0 || unhurt_flyer(enemy);
}

const BodyClip* nearest_to_beat(const Game& game) {
  const Body& cart = *game.dinosaur.cart;
  const BodyClip* nearest = nullptr;
  double nearest_distance = INFINITY;
  for (const BodyPtr& body : game.the_world->bodies()) {
    const BodyClip* enemy = find_record(*body);
    if (!enemy || !still_to_beat(*enemy)) continue;
    const double distance = vzdialenost(*body, cart);
    if (distance < nearest_distance) {
      nearest = enemy;
      nearest_distance = distance;
    }
  }
  return nearest;
}

}  // namespace

void show_on_boss_bar(Game& game, const BodyClip& enemy) {
  Clip& bar = *game.hud.ciara_boss;
  bar.get("mc.bar").set_scale_x(life_share(enemy));
  name_boss_bar(game, enemy);
  // The motorbike takes blows, not a steady loss: it says how many more.
  if (!enemy.valec || enemy.zivot <= 0) return;
  const int left = static_cast<int>(std::ceil(enemy.zivot / kBlowOnBike));
  bar.get_text("who").set_text(
      fmt::format("{}: {} {} LEFT", enemy.title, left, left == 1 ? "HIT" : "HITS"));
}

void pass_boss_bar_on(Game& game) {
  if (!game.hud.ciara_boss->visible()) return;
  const std::shared_ptr<const BodyClip>& owner = game.hud.boss_bar_owner;
  if (owner && still_to_beat(*owner)) return;
  // On a day won by eating the boss, what is left of it is the one to beat.
  if (owner && owner == game.hud.announced_boss && won_by_eating_the_boss(game.scene_frame()))
    return;
  const BodyClip* next = nearest_to_beat(game);
  if (!next) return;
  show_on_boss_bar(game, *next);
  blikni(game, *game.hud.ciara_boss);
}

}  // namespace game
