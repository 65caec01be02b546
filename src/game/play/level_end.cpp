#include "game/play/level_end.h"

#include "game/play/dinosaur/rig.h"
#include "game/play/failure.h"
#include "game/play/level_control.h"

namespace game {
namespace {

/// How far short of the goal still counts as there, in metres.
constexpr double kGoalReach = 4;

// One short, whatever the jaws hold at the goal makes up the last: a person, even one already
// counted as its chewing began, a sheep or meat.
void count_last_mouthful(Game& game) {
  Counters& counters = game.counters;
  const Clip& jaw = jaw_clip(game);
  if (!jaw_holds(jaw, "zradlo") && !jaw_holds(jaw, "ovecka")) return;
  if (counters.pocet_eaten != counters.pocet_ludi - 1) return;
  ++counters.pocet_eaten;
  write_eaten(game);
}

// At or above: an uncounted officer or an extra wreck must not spoil a goal that was met.
bool goal_met(const Game& game) {
  const auto met = [](const Clip& counter, int done, int total) {
    return counter.on_stage() && total > 0 && done >= total;
  };
  const Counters& counters = game.counters;
  return met(*game.hud.destroyed, counters.pocet_destroyed, counters.pocet_aut) ||
         met(*game.hud.eaten, counters.pocet_eaten, counters.pocet_ludi) ||
         game.scene_frame() == scene::kAirfield;
}

void cheer(Audio& audio) {
  audio.zvuk_ch = audio.effect(Snd::yeah_snd);
  audio.truck_speed_ch.stop();
  audio.truck_idle_ch.stop();
  audio.melodia2_ch.stop();
  audio.melodia2_ch = audio.music(Snd::melodia3_snd);
}

void stop_play(Game& game) {
  game.level.well_done_vybehlo = true;
  game.session.pocitanie = false;
  game.timers.cas.stop();
  clear_presses(game);
  game.root.off(platform::event::kDeactivate, kFocusListener);
  game.camera.zemetras2.offset = {};
  game.dinosaur.cart->set_velocity({});
  rest_head(game);
  enter_state(game, "idle");
}

void note_progress(Game& game) {
  Session& session = game.session;
  session.levelik_ach = game.so9.get_int(store_key::kLevelik);
  if (session.levelka >= kLevelCount) return;
  game.so9.set_int(store_key::kLevelikPosledny, session.levelka + 1);
  game.so9.flush();
}

void clear_hud(const Hud& hud) {
  hud.failed->set_y(-1000);
  hud.helper->set_y(-500);
  for (const ClipPtr& clip : {hud.ovladanie, hud.horbar, hud.re, hud.rest1})
    clip->set_visible(false);
}

void show_well_done(Game& game) {
  const Hud& hud = game.hud;
  hud.text_time->set_text("BONUS: " + std::to_string(game.session.sekunda));
  hud.well_done->set_position({kWellDoneParkedX, 105});
  game.root.add_child(*hud.well_done);
  game.root.add_child(*hud.text_time);
  game.root.add_child(*hud.text_bonus);

  platform::Tweens& tweens = game.runtime.tweens;
  tweens.to(*hud.well_done, 0.25, {.x = 76, .y = 105});
  // It comes down from above the screen: shown only as it arrives, it crosses the counter and the
  // banner unseen.
  hud.text_time->set_alpha(0);
  tweens.to(*hud.text_time, 0.5, {.x = 325, .y = 256, .delay = 0.5});
  tweens.to(*hud.text_time, 0.15, {.fade = 1, .delay = 0.85});
  if (game.counters.bonus <= 0) return offer_well_done_buttons(game, 0.3, 1);
  // An escape may have hidden the score before the goal was reached.
  hud.text_bonus->set_visible(true);
  const auto tally = [&game] { game.timers.bonus_cas.start(); };
  tweens.to(*hud.text_bonus, 0.7, {.x = 325, .y = 286, .scale = 1, .delay = 0.5, .then = tally});
}

void send_back(Game& game, BodyClip& goal) {
  Level& level = game.level;
  Clip& helper = *game.hud.helper;
  if (helper.visible() || level.ukazovanie_spat || level.restart_vybehnuty) return;
  level.ukazovanie_spat = true;
  show_hint(game, {"sipka_lava"}, 6);
  name_the_goal(game, helper);
  game.audio.zvuk_ch = game.audio.effect(Snd::prazdne_snd);
  // The dinosaur keeps its mark, since nothing would give it again.
  if (&goal != &game.player()) goal.meno = "tycka_ciel";
}

}  // namespace

void end_level(Game& game, Body& body) {
  BodyClip& goal = record(body);
  if (goal.meno != "next_level") return;
  const Level& level = game.level;
  if (game.dinosaur.poskodenie_retaze || level.well_done_vybehlo) return;
  if (!level.boss_level && game.dinosaur.cart->position().x <= level.cielik_x - kGoalReach) return;

  count_last_mouthful(game);
  if (!goal_met(game)) return send_back(game, goal);
  goal.meno = "xxx";
  cheer(game.audio);
  stop_play(game);
  note_progress(game);
  clear_hud(game.hud);
  show_well_done(game);
}

}  // namespace game
