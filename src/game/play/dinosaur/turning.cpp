/*
 * Turns the dinosaur by flipping its figure and sliding the camera's lead to the other side. The
 * lead is also the brake on turning: until it has nearly arrived, may_turn refuses another turn
 * toward the aim. count_aim_side has to run before turn_round in a frame, as the sign of smer
 * decides the side.
 */
#include "game/play/dinosaur/turning.h"

#include <algorithm>
#include <utility>
#include "game/model/figure.h"
#include "game/play/dinosaur/rig.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

/// How far the camera leads, in pixels, and how far it must have got before the next turn.
constexpr double kLead = 100;
constexpr double kLeadSettled = 80;
constexpr double kBoundMargin = 5;

void turn(Game& game, double lead) {
  flip(*game.dinosaur.tgorm);
  game.runtime.tweens.to(*game.camera.zemetras, 1, {.x = lead});
}

void turn_in_play(Game& game) {
  const Level& level = game.level;
  const int aim = level.restart_vybehnuty ? 0 : game.dinosaur.smer;
  const double x = game.dinosaur.cart->position().x;
  // A bound turns it without asking may_turn, and still does so once restart_vybehnuty has set the
  // aim to 0.
  if (faces_left(game) &&
      ((aim > 0 && may_turn(game)) || x < level.hranica_lava_x + kBoundMargin)) {
    turn(game, -kLead);
  }
  if (!faces_left(game) &&
      ((aim < 0 && may_turn(game)) || x > level.hranica_prava_x - kBoundMargin)) {
    turn(game, kLead);
  }
}

void turn_from_goal(Game& game) {
  const Level& level = game.level;
  // The flag is set by the first call outside a boss level, even if there is then no goal to turn
  // from.
  if (level.boss_level || std::exchange(game.dinosaur.dino_otoceny, true)) return;
  if (!level.cielo_mc) return;
  if ((level.cielo_mc->x() - game.player().x()) * game.dinosaur.smer > 0) turn(game, kLead);
}

}  // namespace

bool may_turn(const Game& game) {
  const double lead = game.camera.zemetras->x();
  return faces_left(game) ? lead > kLeadSettled : lead < -kLeadSettled;
}

void count_aim_side(Game& game) {
  int& smer = game.dinosaur.smer;
  const double to_target = game.controls.mouseX2 - game.player().x();
  // A change of side starts the count over: with the target at -100, a smer of 5 becomes -1, then
  // -2.
  if (to_target < 40) smer = std::min(smer, 0) - 1;
  if (to_target > -40) smer = std::max(smer, 0) + 1;
}

void turn_round(Game& game) {
  if (game.level.well_done_vybehlo) {
    turn_from_goal(game);
  } else {
    turn_in_play(game);
  }
  // Wraps the angle to between -pi and pi, so 3.5 pi becomes -0.5 pi.
  game.player().uhol = std::remainder(game.dinosaur.cart->angle(), 2 * platform::kPi);
}

}  // namespace game
