/*
 * Puts up the failed screen: the controls and hints are hidden, the presses dropped, and the panel
 * and camera set moving by tweens. It also sets restart_vybehnuty, after which turn_in_play no
 * longer follows the aim.
 */
#include "game/play/failure.h"

#include "game/play/dinosaur/rig.h"

namespace game {
namespace {

constexpr int kHeadAhead = 87;

void pop_up(Game& game, Clip& failed, std::string_view label) {
  game.root.add_child(failed);
  failed.goto_and_stop(label);
  failed.set_scale(0.1);
  failed.set_alpha(1);
  failed.set_visible(true);
  game.runtime.tweens.to(failed, 0.3, {.scale = 1, .rotation = -4});
  // Starts as the quick pop ends at 0.3 seconds, so the panel goes on growing slowly.
  game.runtime.tweens.to(failed, 3, {.scale = 1.2, .alpha = 0.95, .delay = 0.3});
}

}  // namespace

void ukaz_failed(Game& game, std::string_view label) {
  const Hud& hud = game.hud;
  hud.ovladanie->set_visible(false);
  // After a win the score stands on the well-done panel.
  if (!game.level.well_done_vybehlo) hud.text_bonus->set_visible(false);
  hud.helper->set_visible(false);
  hud.helper->set_y(800);
  hud.ciara->set_visible(false);
  clear_presses(game);

  pop_up(game, *hud.failed, label);
  game.audio.zvuk_ch = game.audio.effect(Snd::prazdne_snd);
  game.root.off(platform::event::kDeactivate, kFocusListener);
  game.runtime.tweens.to(*game.camera.zemetras, 3, {.y = -50, .delay = 0.3});
  game.root.add_child(*hud.re);
  game.runtime.tweens.to(*hud.re, 0.3, {.y = 70, .delay = 0.8, .alongside = true});
  game.level.restart_vybehnuty = true;

  // A dead dinosaur keeps the state it is in, while one that merely lost its prey goes back to
  // standing.
  if (label != "you_died") enter_state(game, "idle");
  rest_head(game);
}

void rest_head(Game& game) {
  Clip& jaw = jaw_clip(game);
  // From kCatch on the jaw may hold a meal, so it is left to go on chewing. At frame 24 it is
  // closed.
  if (jaw.frame() < jaw_frame::kCatch) jaw.goto_and_stop(jaw_frame::kClosed);
  head_clip(game).goto_and_stop(kHeadAhead);
}

void clear_presses(Game& game) {
  Controls& controls = game.controls;
  controls.press_up = controls.press_down = controls.press_left = controls.press_right = false;
}

}  // namespace game
