/*
 * Turns the held directions into labels and forces, taken relative to the way the figure faces:
 * toward it runs, away from it backs up. crouch goes first, and a crouched dinosaur gets no
 * further. The speed tests use rychlostx, the unsigned speed sampled in the frame before, and
 * znamienko gives the forces their side. slow_down also runs while backing up, where it leaves the
 * label cuvaj alone.
 */
#include "game/play/dinosaur/stride.h"

#include "game/play/dinosaur/rig.h"
#include "game/play/motion.h"

namespace game {
namespace {

// The caps end the push and don't brake the cart. With spomalenie_gorma at 0.5, going forward adds
// no force from speed 7 up.
constexpr double kTopSpeed = 14;
constexpr double kTopBackingSpeed = 6;
/// Slower than this, a run ends.
constexpr double kRunningSpeed = 4;
constexpr double kPush = 100;
constexpr double kLift = -20;

/// The controls go dead once the well-done panel has slid past this.
constexpr double kPanelInX = 100;

void push(Game& game, Vec2 force) {
  Body& cart = *game.dinosaur.cart;
  // Turned with the cart, so that the push follows the slope it is tilted to.
  cart.apply_force(cart.world_vector(force));
}

void halt(Game& game, std::string_view label) {
  enter_state(game, label);
  game.dinosaur.cart->set_velocity({});
}

bool state_over(const Game& game) { return state_clip(game).at_last_frame(); }

bool back_on_feet(const Game& game) {
  return in_state(game, "land") || (in_state(game, "drep_hore") && state_clip(game).frame() > 3);
}

void crouch(Game& game) {
  if (!game.controls.press_down) {
    if (in_state(game, "drep_dole")) enter_state(game, "drep_hore");
    return;
  }
  if (state_has(game, "jump")) return;
  game.player().prepad = 1;
  enter_state(game, "drep_dole");
  // The hop has the floor met afresh, so that a ledge can let go.
  Body& cart = *game.dinosaur.cart;
  // Each frame that down is held lifts it by 0.1, drops its sideways speed and adds 1 to its fall.
  cart.set_position(cart.position() + Vec2{0, -0.1});
  cart.set_velocity({0, cart.velocity().y + 1});
}

void back_up(Game& game) {
  const Dinosaur& dinosaur = game.dinosaur;
  // The label cuvaj meets none of these conditions, so the speed is dropped once, on entry. From
  // idle at speed 1 or more, slow_down stops the cart later in this frame, and the next frame
  // passes the test.
  const bool standing = in_state(game, "idle") && dinosaur.rychlostx < 1;
  if (standing || state_has(game, "run") || back_on_feet(game)) {
    set_speed_x(*dinosaur.cart, 0);
    enter_state(game, "cuvaj");
    state_clip(game).goto_and_play(9);
  }
  if (dinosaur.rychlostx >= kTopBackingSpeed * dinosaur.spomalenie_gorma) return;
  if (in_state(game, "jump_up")) return;
  // Facing right this is (-100, -20), and half of both in a jump.
  push(game, Vec2{-kPush * dinosaur.znamienko, kLift} * (state_has(game, "jump") ? 0.5 : 1));
}

void choose_gait(Game& game) {
  const double speed = game.dinosaur.rychlostx;
  if ((in_state(game, "idle") && speed > 1) || in_state(game, "stop_run") ||
      in_state(game, "cuvaj") || back_on_feet(game)) {
    enter_state(game, "start_run");
  }
  // Each test sees the label that the one before left. A start_run that has played out at speed 3
  // stays as it is, and at 5 it becomes run.
  if (in_state(game, "start_run") && state_over(game) && speed > kRunningSpeed) {
    enter_state(game, "run");
  }
  if (in_state(game, "run") && state_over(game) && speed < kRunningSpeed) {
    halt(game, "stop_run_idle");
  }
  if (state_has(game, "stop_run") && state_over(game)) halt(game, "idle");
}

void go_forward(Game& game) {
  const Dinosaur& dinosaur = game.dinosaur;
  game.controls.press_down = false;
  record(dinosaur.final_body_koleso1).zdvihni = false;
  record(dinosaur.final_body_koleso2).zdvihni = false;
  choose_gait(game);

  if (dinosaur.rychlostx >= kTopSpeed * dinosaur.spomalenie_gorma) return;
  for (const std::string_view coasting : {"stop_run", "jump_switch", "jump_down"}) {
    if (in_state(game, coasting)) return;
  }
  // That makes a push of 80 on the ground and 24 in a jump, with the same lift.
  const double grip = state_has(game, "jump") ? 0.8 * 0.3 : 0.8;
  push(game, {kPush * dinosaur.znamienko * grip, kLift});
}

void slow_down(Game& game) {
  Body& cart = *game.dinosaur.cart;
  if (in_state(game, "idle") || in_state(game, "stop_run")) set_speed_x(cart, 0);
  if (in_state(game, "start_run")) enter_state(game, "idle");
  if (in_state(game, "run")) {
    if (game.player().dotyk) set_speed_x(cart, 0);
    enter_state(game, "stop_run");
  }
  if (in_state(game, "stop_run") && state_over(game)) enter_state(game, "idle");
}

}  // namespace

void stride(Game& game) {
  Body& cart = *game.dinosaur.cart;
  // Halves the speed each frame, as 8, 4, 2, and stands before the return so that it still works
  // with dead controls.
  if (in_state(game, "sleep") && game.player().pocet_dotykov > 0) {
    set_speed_x(cart, cart.velocity().x / 2);
  }
  if (game.dinosaur.poskodenie_retaze || game.hud.well_done->x() <= kPanelInX) return;

  crouch(game);
  if (in_state(game, "drep_dole")) return;

  const Controls& controls = game.controls;
  const bool left = faces_left(game);
  if (left ? controls.press_right : controls.press_left) {
    back_up(game);
  } else if (in_state(game, "cuvaj")) {
    halt(game, "stop_run");
  }
  if (left ? controls.press_left : controls.press_right) {
    go_forward(game);
  } else {
    slow_down(game);
  }
}

}  // namespace game
