/*
 * Stocks the fire pool, saves the level number, turns the current scene frame into level rules by
 * looking it up in small tables, and brings the heads-up display up to date. It works on state
 * that the start of the level has reset and on a display that has already been placed.
 */
#include "game/level/finishing_pass.h"

#include <algorithm>

#include "game/level/effects.h"

namespace game {
namespace {

using namespace scene;

constexpr int kFireParticles = 20;

constexpr int kWithStoreys[] = {kDepartmentStore, kCarPark, kBuildingSite, kDepot, kObservatory};
constexpr int kWithBoss[] = {kCoastRoad, kAirfield, kOldTown};

struct Fuel {
  int scene_frame;
  int amount;
};
constexpr Fuel kStartingFuel[] = {{kRingRoad, 1000}, {kAirfield, 1500}, {kRooftops, 1500}};

// The rules are independent, so one frame can match several: kAirfield sets boss_level and also
// starts with 1500. A frame in no table leaves these fields as they were.
void apply_scene_rules(Game& game) {
  const int frame = game.scene_frame();
  if (std::ranges::count(kWithStoreys, frame) > 0) game.level.poschodova_levelka = true;
  if (std::ranges::count(kWithBoss, frame) > 0) game.level.boss_level = true;
  if (frame == game.session.level1_frame) game.hud.horbar->get("hold").set_visible(true);
  for (const Fuel& fuel : kStartingFuel) {
    if (fuel.scene_frame != frame) continue;
    game.fire.horenie_pocet = game.fire.horenie_pocet_povodne = fuel.amount;
    game.hud.horbar->set_visible(true);
  }
}

void finish_hud(Game& game) {
  raise_hud(game);
  write_destroyed(game);
  write_eaten(game);
  // A new player is shown the counter with the first bite.
  if (game.so9.get_int(store_key::kLevelik) == 1) game.hud.eaten->set_visible(false);
  game.hud.rest1->set_visible(true);
  // In the title, after the day.
  name_the_goal(game, *game.hud.day);
  game.hud.text_level->set_text("DAY  " + std::to_string(game.session.levelka));
}

}  // namespace

void nakresli(Game& game) {
  for (int i = 0; i < kFireParticles; ++i) fire(game, fire_parking(i), 1, 1, 0);
  game.so9.set_int(store_key::kLevelikPosledny, game.session.levelka);
  game.so9.flush();
  apply_scene_rules(game);
  finish_hud(game);
  game.camera.mierka = 16;
}

}  // namespace game
