/*
 * Runs the dinosaur's reflexes by reading the label of its figure and the touch flags on the
 * player's record, then changing the label or the cart's velocity. Jumps and landings are told
 * from two readings of the vertical speed, a frame apart and positive downward: rychlosty, sampled
 * just before the physics step, and rychlosty_stara, which step_and_land copies from it when done.
 * Within a frame hold_in_place comes before the others, and stride then acts on the labels they
 * leave.
 */
#include "game/play/dinosaur/stance.h"

#include <algorithm>
#include <utility>
#include "game/level/factory.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/hurt.h"
#include "game/play/motion.h"
#include "game/play/screen_effects.h"

namespace game {
namespace {

// A crouching frame sets prepad to 1, so it falls back to 0 on the ninth call of hold_in_place
// after the last such frame.
constexpr int kCrouchFrames = 10;
constexpr double kStairsSpeed = 10;
constexpr int kRoarQuakeFrame = 10;

bool steering(const Game& game) { return game.controls.press_left || game.controls.press_right; }

void climb_stairs(Game& game) {
  Dinosaur& dinosaur = game.dinosaur;
  Body& cart = *dinosaur.cart;
  BodyClip& player = game.player();
  if (game.controls.press_left) set_speed_x(cart, -kStairsSpeed);
  if (game.controls.press_right) set_speed_x(cart, kStairsSpeed);

  // With next to no friction it would slide down again.
  if (!steering(game) && player.poloha_schodov_urcena && in_state(game, "idle")) {
    return cart.set_transform(dinosaur.pozicia_zaloha, dinosaur.uhol_zaloha);
  }
  // Refreshed while steering or in a state other than idle, so the pose held later is the last one
  // reached.
  player.poloha_schodov_urcena = true;
  dinosaur.pozicia_zaloha = cart.position();
  dinosaur.uhol_zaloha = cart.angle();
}

void stay_inside_bounds(const Level& level, Body& cart) {
  const Vec2 at = cart.position();
  if (at.x < level.hranica_lava_x) cart.set_transform({level.hranica_lava_x, at.y}, 0);
  if (at.x > level.hranica_prava_x) cart.set_transform({level.hranica_prava_x, at.y}, 0);
}

void charge_roar(Game& game) {
  const Clip& jaw = jaw_clip(game);
  Clip* ring = jaw.find("mr");
  if (!ring) return;
  double& charge = game.player().roar;
  if (jaw.label() == "megaroar") {
    charge = std::min(charge + 1, kFullRoar);
    ring->set_visible(true);
    ring->set_scale(charge / 40);
  } else if (std::exchange(charge, 0) == kFullRoar && !in_state(game, "sleep")) {
    enter_state(game, "roar");
  }
}

void follow_jump(Game& game) {
  const Dinosaur& dinosaur = game.dinosaur;
  const BodyClip& player = game.player();
  const bool over_the_top = dinosaur.rychlosty > 0 && dinosaur.rychlosty_stara < 0 && !player.dotyk;
  if (over_the_top && (in_state(game, "jump_up") || in_state(game, "start_jump"))) {
    enter_state(game, "jump_down");
  }
  // Reads the label afresh, so a fall begun just above can land in the same call.
  if (player.pocet_dotykov > 0 && (in_state(game, "jump_up") || in_state(game, "jump_down"))) {
    enter_state(game, "land");
  }
  if (in_state(game, "land") && !steering(game)) set_speed_x(*dinosaur.cart, 0);
}

// A drop in speed from 12 to 3 is a landing, one from 12 to 9 is not. follow_jump has already
// turned a touching jump_down into land, so a bounce seen here has no contact counted.
bool has_hit_the_ground(const Game& game) {
  const Dinosaur& dinosaur = game.dinosaur;
  const bool fall_stopped = dinosaur.rychlosty < 8 && dinosaur.rychlosty_stara > 10;
  const bool bounced = dinosaur.rychlosty < 0 && in_state(game, "jump_down");
  return (fall_stopped || bounced) && !in_state(game, "sleep");
}

// Facing right at speed 8 with a direction held, it runs on at 4. At -8, or with nothing held, it
// stops.
void land_hard(Game& game) {
  Body& cart = *game.dinosaur.cart;
  const double speed = cart.velocity().x;
  const bool backward = faces_left(game) ? speed > 0 : speed < 0;
  const bool runs_on = steering(game) && !backward;
  enter_state(game, runs_on ? "start_run" : "land");
  cart.set_velocity({runs_on ? speed / 2 : 0, 0});
  game.audio.auto_crash1_ch = game.audio.effect(Snd::dopadnutie_snd);
  objekt(game, cart.position(), 0, "prach04");
}

}  // namespace

void hold_in_place(Game& game) {
  Body& cart = *game.dinosaur.cart;
  BodyClip& player = game.player();
  if (player.prepad > 0 && ++player.prepad >= kCrouchFrames) player.prepad = 0;
  if (player.dotyk_schody) climb_stairs(game);
  if (game.level.well_done_vybehlo) {
    enter_state(game, "idle");
    set_speed_x(cart, 0);
  }
  // Comes last, as the stairs may just have put the cart back at a saved pose.
  stay_inside_bounds(game.level, cart);
}

void show_pain(Game& game) {
  if (!std::exchange(game.player().trp, false)) return;
  game.dinosaur.tgorm->get("trpenie").goto_and_play(3);
  blikni(game, game.player());
}

void roar(Game& game) {
  charge_roar(game);
  if (!in_state(game, "roar")) return head_clip(game).set_visible(true);

  set_speed_x(*game.dinosaur.cart, 0);
  if (state_clip(game).frame() != kRoarQuakeFrame) return;
  zatras(game, 10, 8);
  game.camera.zemetras2.megajump = true;
  game.audio.auto_crash1_ch = game.audio.effect(Snd::roar_snd);
}

void step_and_land(Game& game) {
  // Matching a part of the label takes in start_run and stop_run as well.
  if (state_has(game, "run") && state_clip(game).frame() == 2) {
    game.audio.auto_crash1_ch = game.audio.effect(Snd::dupot_snd);
  }
  follow_jump(game);
  if (has_hit_the_ground(game)) land_hard(game);

  Dinosaur& dinosaur = game.dinosaur;
  dinosaur.rychlosty_stara = dinosaur.rychlosty;
  dinosaur.znamienko = faces_left(game) ? -1 : 1;
  if (!in_state(game, "sputany")) vyvazuj(*dinosaur.cart);
}

}  // namespace game
