/*
 * Wires the level's buttons and starts, pauses, resumes, restarts and tears down play. The curtain
 * clip's scripts drive the start: the first mutes the game, the one at 21 arms the sticks and
 * buttons, and the one at 22 brings the volume back and removes the curtain. Pausing takes the
 * frame listener off the root and resuming adds it again. Restart and exit to the menu both run
 * the teardown before they move the root to another frame.
 */
#include "game/play/level_control.h"

#include "game/play/buttons.h"
#include "game/play/failure.h"
#include "game/play/screen_effects.h"
#include "game/play/sticks.h"

namespace game {
namespace {

namespace event = platform::event;

constexpr std::string_view kButtonListener = "level_button";

void on_click(Game& game, Clip& button, void (*handler)(Game&)) {
  on_fresh_click(game.runtime.tweens, button, kButtonListener, [&game, handler] { handler(game); });
}

// Without the frame listener on_enter_frame is no longer called, so play stands still until
// resume_level adds it again under the same key.
void stop_loop(Game& game) {
  game.root.off(event::kDeactivate, kFocusListener);
  game.root.off(event::kEnterFrame, kFrameListener);
}

// The pause button.
void menu_nev_click(Game& game) {
  menu_nev_vykonaj(game);
  game.hooks.options_menu_pridi();
  game.runtime.stage->invalidate();
}

void pop_up_terrain_hint(Game& game) {
  Clip* hint = game.root.find("kopce.destroy_all_cars");
  if (!hint) return;
  game.runtime.tweens.to(*hint, 0.4, {.scale = 1});
  // Starts at 6 seconds, well after the first tween has ended at 0.4, and has shrunk the hint away
  // by 6.4.
  game.runtime.tweens.to(*hint, 0.4, {.scale = 0, .delay = 6});
}

// Arms the level.
void aktivuj_rest(Game& game) {
  arm_sticks(game);
  game.hand_over.pripocitavanie_policajtov = false;
  if (game.scene_frame() == scene::kHighStreet) pop_up_terrain_hint(game);
  const Hud& hud = game.hud;
  on_click(game, hud.rest1->get("rest"), rest_click2);
  on_click(game, hud.menu1->get("menu_nev"), menu_nev_click);
  on_click(game, hud.re->get("restartuj_ma"), rest_click2);
  on_click(game, hud.re->get("menu_nevid"), menucko_click);
}

void lift_curtain(Game& game, Clip& tien) {
  tien.set_visible(false);
  tien.stop();
  game.runtime.mixer.set_volume(1);
  tien.remove_from_parent();
}

void clear_world(platform::World& world) {
  // Joints go first, while the bodies they connect still exist.
  for (const auto& joint : world.joints()) joint->destroy();
  for (const BodyPtr& body : world.bodies()) body->destroy();
}

}  // namespace

void add_level_control_scripts(Game& game) {
  platform::Library& library = game.runtime.library;
  // A level that couldn't be built has taken its curtain down again before this runs.
  library.add_script("tien_mccopy_157", 1, [&game](Clip& tien) {
    // Muting for a curtain that is off the stage could leave the level silent, since the volume
    // comes back only with the script at 22 or at the teardown.
    if (tien.on_stage()) game.runtime.mixer.set_volume(0);
  });
  library.add_script("tien_mccopy_157", 21, [&game](Clip&) { aktivuj_rest(game); });
  library.add_script("tien_mccopy_157", 22, [&game](Clip& tien) { lift_curtain(game, tien); });
  library.add_script("Symbol183copy2_365", 1, [](Clip& clip) { clip.set_scale(0); });
  add_stick_scripts(library);
}

void spusti_hru(Game& game) {
  game.hooks.zrus_listenery2();
  game.hooks.vymaz_obrazky();
  game.session.moje_auto = 1;
  game.root.goto_and_stop(kLevelStartLabel);
  game.hooks.prepni_melodia1(false);
}

void stopky(Game& game) {
  // Stops at zero, so the bonus never counts below it.
  if (game.session.sekunda > 0) --game.session.sekunda;
}

// Shared by the pause button and the exit to the menu. It only halts things and removes no clip or
// body, so resume_level can pick up the same level.
void menu_nev_vykonaj(Game& game) {
  if (game.hud.menu1) game.hud.menu1->set_scale(1);
  stop_loop(game);
  game.audio.stop_engines();
  game.audio.stop_loops();
  end_flicker(game);
  game.timers.cas.stop();
  clear_presses(game);
}

void resume_level(Game& game) {
  game.runtime.stage->focus.reset();
  // The conditions are read when the mouse leaves, not when the listener is added, so a change of
  // postup or restart_vybehnuty in between counts.
  game.hud.menu1->get("menu_nev").on(event::kMouseOut, kButtonListener, [&game] {
    if (game.level.postup == 0) game.hud.menu1->set_scale(1);
  });
  game.hud.rest1->get("rest").on(event::kMouseOut, kButtonListener, [&game] {
    if (game.level.postup == 0 && !game.level.restart_vybehnuty) game.hud.rest1->set_scale(1);
  });
  game.root.on(event::kEnterFrame, kFrameListener, [&game] { game.hooks.on_enter_frame(); });
}

void rest_click2(Game& game) {
  game.runtime.stage->frame_rate = game.session.original_framerate;
  game.audio.melodia2_ch.stop();
  game.hooks.prepni_melodia2(true);
  game.level.postup = 0;
  hlavne_listenery_off(game);
  // The teardown has to come before the jump: it empties the root, and run afterwards it would
  // also remove what the start frame puts there.
  resetuj(game);
  game.root.goto_and_stop(kLevelStartLabel);
}

void menucko_click(Game& game) {
  menu_nev_vykonaj(game);
  game.audio.zvuk_ch = game.audio.effect(Snd::zvuk_click_snd);
  resetuj(game);
  game.session.menucko = 2;
  game.hooks.prepni_melodia2(false);
  game.hooks.prepni_melodia2(true);
  game.root.goto_and_stop(kMenuFrame);
}

void offer_well_done_buttons(Game& game, double seconds, double delay) {
  const Clip& panel = *game.hud.well_done;
  // The listeners are armed by the end of this tween, so with 0.3 seconds and a delay of 1 the
  // buttons answer after 1.3 seconds, once fully shown.
  game.runtime.tweens.to(panel.get("well_done2"), seconds,
                         {.fade = 1, .delay = delay, .then = game.hooks.zapni_listenery_well_done});
  game.runtime.tweens.to(panel.get("klucik"), seconds, {.fade = 1, .delay = delay});
}

void hlavne_listenery_off(Game& game) {
  stop_loop(game);
  for (Clip* button : {&game.hud.rest1->get("rest"), &game.hud.menu1->get("menu_nev")}) {
    button->off(event::kMouseOut, kButtonListener);
    button->off(event::kClick, kButtonListener);
    button->off(event::kTouchBegin, kButtonListener);
  }
  game.timers.cas.set_handler({});
  if (game.hud.well_done)
    game.hud.well_done->get("well_done_nevid").off(event::kClick, kContinueListener);
}

void resetuj(Game& game) {
  stop_loop(game);
  disarm_sticks(game);
  game.timers.cas.stop();
  game.timers.bonus_cas.stop();
  game.audio.stop_loops();
  // A level left while its curtain still mutes the game would otherwise stay silent, as the script
  // at 22 would not run.
  game.runtime.mixer.set_volume(1);
  if (game.the_world) clear_world(*game.the_world);
  // Reads the list afresh on each pass because every removal shortens it. Tweens inside a child
  // are killed before it goes, so that none keeps driving a clip of the old level.
  while (game.root.child_count() > 0) {
    const auto child = game.root.children().back();
    game.runtime.tweens.kill_within(*child);
    child->remove_from_parent();
  }
}

}  // namespace game
