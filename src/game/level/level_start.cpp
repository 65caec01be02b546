/*
 * Brings the shared Game from any earlier level to a clean start and then jumps to the frame of
 * the level or the menu. The reset comes first because the later steps fill what it clears. The
 * jump comes last because the level frame's script builds on the display, the world and the
 * listeners made here.
 */
#include "game/level/level_start.h"

#include <fmt/core.h>

namespace game {
namespace {

namespace event = platform::event;

constexpr platform::Rect kWorldBounds{-1000, -1000, 2000, 2000};
constexpr int kTimeBonus = 1000;

void reset_state(Game& game) {
  const int level = game.session.levelka;
  // The tween knows this field by its address, which the assignment to `controls` keeps, so a
  // tween left running would go on changing the fresh value.
  game.runtime.tweens.kill_owned_by(&game.controls.mouseY2);
  game.level = {};
  game.controls = {};
  game.camera = {};
  game.camera.zemetras->set_x(-100);
  game.counters = {};
  game.dinosaur = {};
  game.jaw = {};
  game.fire = {};
  game.enemies = {};
  game.hand_over = {};
  // The looks follow from the level number: level 4 gives 6, 7 and 4.
  game.looks = {.nova_hlava = level + 2, .novy_trup = level + 3, .nova_noha = level};

  game.session.moje_auto = 1;
  // Set on level 1 only and kept in the session; apply_scene_rules compares the frame with it.
  if (level == 1) game.session.level1_frame = scene::kFarm;
  game.so9.set_int(store_key::kMojeAuto, game.session.moje_auto);
  game.so9.flush();
  game.audio.transform3.volume = 0;
  game.audio.stop_engines();
}

void set_up_stage(platform::Stage& stage) {
  stage.touch_points = true;
  stage.quality = platform::Quality::kLow;
  stage.focus.reset();
}

void set_up_hud(Game& game) {
  Hud& hud = game.hud = Hud::placed_on(game.root);
  hud.well_done = game.runtime.library.make("well_done_mc");
  hud.well_done->set_x(kWellDoneParkedX);
  // The weak pointer keeps the wait from holding on to the title: if the display has been replaced
  // by then, nothing plays.
  game.runtime.tweens.wait(0.5, [day = std::weak_ptr(hud.day)] {
    if (const ClipPtr title = day.lock()) title->play();
  });
  hud.text_level->set_text("DAY  ");
  hud.text_time->set_text(fmt::format("{:02}: {:02}", game.session.minuta, game.session.sekunda));
  show_sound_icons(game, *hud.efekty5, *hud.hudba5);
}

void add_listeners(Game& game) {
  const Hooks& hooks = game.hooks;
  game.hud.efekty5_nev->on(event::kClick, "prepni_efekty", hooks.prepni_efekty);
  game.hud.hudba5_nev->on(event::kClick, "prepni_hudbu", hooks.prepni_hudbu);
  game.root.on(event::kEnterFrame, kFrameListener, hooks.on_enter_frame);
  game.root.on(event::kDeactivate, kFocusListener, hooks.deactivate);
  game.timers = {.cas = {game.runtime.timers, 100, hooks.stopky},
                 .bonus_cas = {game.runtime.timers, 50, hooks.bonus_pocitaj}};
}

void go_to_level(Game& game) {
  const int level = game.session.levelka;
  // Levels count from 1 and the table from 0. A number outside the range, such as kLevelCount + 1
  // after the last level, leads to the menu.
  if (level >= 1 && level <= kLevelCount) {
    game.root.goto_and_stop(kLevelFrames[level - 1].label);
    return;
  }
  game.hooks.menu_nev_vykonaj();
  game.session.menucko = 1;
  game.root.goto_and_stop(kMenuFrame);
}

}  // namespace

void start_level(Game& game) {
  game.root.stop();
  reset_state(game);
  set_up_stage(*game.runtime.stage);
  set_up_hud(game);
  game.session.sekunda = kTimeBonus;
  game.the_world = std::make_unique<platform::World>(kWorldBounds, kGravity);
  // Set while the world is still empty, so the rules are in place for the first contact.
  game.the_world->set_contact_listener(game.hooks.contact_rules());
  add_listeners(game);
  go_to_level(game);
}

}  // namespace game
