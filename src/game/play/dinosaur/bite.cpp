/*
 * The jaw clip's frame labels hold the state of a bite. A press on "start" opens the jaw, a press
 * on "zranie" chews a meal or spits out a vehicle, and a press on another label does nothing. For
 * a stick that stays held, the opening press is repeated after a short rest, while a step once a
 * frame follows the clip to time the growls, the swallow and the refuelling. A person counts as
 * eaten when the chewing starts, whereas a sheep fills the tank only at the gulp.
 */
#include "game/play/dinosaur/bite.h"

#include <fmt/core.h>

#include <string_view>

#include "game/level/effects.h"
#include "game/level/factory.h"
#include "game/play/dinosaur/fire_breath.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/noises.h"
#include "game/play/screen_effects.h"
#include "game/play/thrown.h"
#include "game/play/vehicle_kind.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::kPi;

// The count has to pass this, so the jaw opens on the sixth frame of rest.
constexpr int kRestFrames = 5;
constexpr int kFramesPerChew = 15;

// The count that wins depends on the scene: the very first meal, exactly the whole crowd, or the
// crowd and beyond. A scene not covered here is not won through this check.
bool boss_eaten(const Game& game) {
  const Counters& counters = game.counters;
  if (won_by_eating_the_boss(game.scene_frame())) return counters.pocet_eaten == 1;
  switch (game.scene_frame()) {
    case scene::kCoastRoad: return counters.pocet_eaten == counters.pocet_ludi;
    case scene::kOldTown: return counters.pocet_eaten >= counters.pocet_ludi;
    default: return false;
  }
}

void introduce_counter(Game& game) {
  Clip& eaten = *game.hud.eaten;
  const double povodne = eaten.x();
  eaten.set_x(povodne + 300);
  eaten.set_scale(6);
  eaten.set_alpha(1);
  eaten.set_visible(true);
  game.audio.zvuk_ch = game.audio.effect(Snd::prazdne_snd, 210);
  game.runtime.tweens.to(eaten, 0.25, {.x = povodne, .scale = 1});
}

// The count rises even with no counter on stage, as the bus in weapons.cpp loses its shield by it.
// Winning, the display and the way to the goal all need the counter.
void count_meal(Game& game) {
  Counters& counters = game.counters;
  ++counters.pocet_eaten;
  if (!game.hud.eaten->on_stage()) return;
  if (game.level.boss_level && boss_eaten(game)) game.player().meno = "next_level";
  if (counters.pocet_eaten == 1 && game.so9.get_int(store_key::kLevelik) == 1) {
    introduce_counter(game);
  }
  write_eaten(game);
  // Equality keeps the celebration to one meal: while pocet_ludi is 5, the fifth meal gets past
  // this line and a sixth does not.
  if (counters.pocet_eaten != counters.pocet_ludi) return;
  ach_ukaz(game);
  show_way_to_goal(game);
  game.audio.zvuk_ch = game.audio.effect(Snd::blesk_snd);
}

// What is held is read before the jump moves the jaw to other frames. Leaving "zranie" also keeps
// a second press from counting the same meal twice.
void chew(Game& game, Clip& jaw) {
  const bool person = !jaw_holds(jaw, "ovecka");
  jaw.goto_and_play("zuvanie");
  if (person) count_meal(game);
}

BodyPtr throw_wreck(Game& game, const Clip& jaw, int kind, Vec2 mouth) {
  HandOver& hand_over = game.hand_over;
  if (const Clip* item = jaw.find("auto.kos")) {
    hand_over.typ_kosa = item->frame();
    hand_over.je_to_budka = item->frame() == kKioskLook;
  }
  const double aim = platform::to_radians(jaw.rotation());
  // Facing left mirrors the angle: an aim of 30 degrees becomes 330.
  hand_over.beta4 = faces_left(game) ? 2 * kPi - aim : aim;
  hand_over.vyplutie = true;
  if (held_flame(jaw)) hand_over.horenie = true;
  const std::string key = fmt::format("vrak{:02}", kind);
  // aim_head has already added a quarter turn to beta, so three more complete the circle and leave
  // the slope of the look itself. A level look gives exactly 2 pi.
  const BodyPtr wreck = objekt(game, mouth, game.jaw.beta + 1.5 * kPi, key);
  if (wreck) record(wreck).smrt = true;
  hand_over.horenie = false;
  return wreck;
}

// An item leaves with dust and a thud and earns no score, so launch gets a null `score` for it.
void spit(Game& game, Clip& jaw) {
  const int kind = kind_in_jaw(jaw.get("auto").frame());
  const Vec2 mouth = game.dinosaur.final_body_koleso3->position();
  const BodyPtr wreck = throw_wreck(game, jaw, kind, mouth);
  BodyPtr score;
  if (kind == kItemKind) {
    objekt(game, mouth, 0, "prach04");
    game.audio.effect(Snd::dupot_snd, 200);
    game.audio.auto_crash1_ch = game.audio.effect(Snd::prazdne_snd);
  } else {
    score = skore(game, mouth + Vec2{0, -1}, 200);
    crepiny(game, mouth);
    vybuch(game, mouth);
    zatras(game, 50, 1);
    crash_metal(game);
  }
  launch(game, wreck, score);
  jaw.goto_and_stop(jaw_frame::kClosed);
}

void gulp(Game& game, bool fuel) {
  game.audio.zvuk_ch = game.audio.effect(Snd::hlt_snd);
  if (!fuel) return;
  game.audio.zvuk_ch = game.audio.effect(Snd::prazdne_snd);
  refuel(game);
}

// After the gulp a lump runs down the neck, head end first: a swallow, plainly no throw.
void show_swallow(Game& game, int frame) {
  constexpr std::string_view kLumps[] = {"gulp3", "gulp2", "gulp1"};
  constexpr int kFramesPerLink = 2;
  Clip& head = head_clip(game);
  // Each link shows for two frames: gulp3 on kGulp and the next, then gulp2, then gulp1. From
  // kGulp + 6 on all three are hidden, so this has to keep running after the gulp.
  for (int link = 0; link < 3; ++link) {
    const int from = jaw_frame::kGulp + link * kFramesPerLink;
    head.get(kLumps[link]).set_visible(frame >= from && frame < from + kFramesPerLink);
  }
}

}  // namespace

void vykonaj_create(Game& game) {
  Clip& jaw = jaw_clip(game);
  if (jaw.label() == "start") {
    jaw.goto_and_play("otvor");
    growl(game);
  } else if (jaw.label() == "zranie") {
    jaw_holds(jaw, "auto") ? spit(game, jaw) : chew(game, jaw);
  }
}

void keep_jaw_open(Game& game) {
  if (!game.controls.myska_dole || jaw_clip(game).label() != "start") return;
  if (game.level.restart_vybehnuty || game.level.well_done_vybehlo) return;
  int& rested = game.player().pocitadlo_huba;
  if (++rested <= kRestFrames) return;
  rested = 0;
  vykonaj_create(game);
}

void work_jaw(Game& game) {
  const Clip& jaw = jaw_clip(game);
  if (Clip* flame = held_flame(jaw)) flame->set_rotation(-jaw.rotation());

  const int frame = jaw.frame();
  const bool sheep = jaw_holds(jaw, "ovecka");
  if (frame == jaw_frame::kGulp) gulp(game, sheep);
  show_swallow(game, frame);
  // Both ends are left out, so the catch and the gulp bring no chewing sound. In between, one
  // comes on each frame that 15 divides, unless a vehicle is held.
  const bool chewing = frame > jaw_frame::kCatch && frame < jaw_frame::kGulp;
  if (!chewing || frame % kFramesPerChew != 0 || jaw_holds(jaw, "auto")) return;
  growl(game);
  if (!sheep) return smash(game);
  game.audio.auto_crash1_ch = game.audio.effect(Snd::ovca_snd, 300);
}

}  // namespace game
