/*
 * Picks the steps that apply to a piece of scenery by its meno and flags, and hands the longer
 * ones to the crane, gate, holder and remains code. The tests are separate ifs, so a body can pass
 * several in one frame, and a later test sees a meno that an earlier step has changed. Renaming a
 * body to "znicit_zab" or "kocka" therefore also ends the step that was chosen by its old name.
 */
#include "game/play/machines/machines.h"

#include "game/play/engine_sound.h"
#include "game/play/machines/crane.h"
#include "game/play/machines/gates.h"
#include "game/play/machines/holders.h"
#include "game/play/machines/remains.h"
#include "game/play/motion.h"
#include "game/play/screen_effects.h"

namespace game {
namespace {

void clear_zoom_zone(BodyClip& zone) {
  zone.mierka = 0;
  zone.meno = "znicit_zab";
}

void fade_arrow(Game& game, Body& body) {
  BodyClip& sign = record(body);
  platform::Tweens& tweens = game.runtime.tweens;
  // Alpha stays at 1 through the fade's 2-second delay, so the test for a running tween is what
  // keeps a new fade from being started in each frame.
  if (sign.alpha() < 1 || from_dinosaur(game, body).length() >= 12 || tweens.moving(sign)) return;
  tweens.to(sign, 2, {.fade = 0, .delay = 2});
}

// Pushed, a light thing with the grip of a crate would ride before the feet all the way.
void kick(const Game& game, Body& body) {
  constexpr double kAhead = 6, kUp = 5, kSpin = 4;
  record(body).kicked = false;
  const double way = from_dinosaur(game, body).x < 0 ? -1 : 1;
  const double pace = std::abs(game.dinosaur.cart->velocity().x);
  // With the dinosaur moving at 8 and the body to its left, the velocity becomes (-14, -5) and the
  // spin -4. Y grows downwards, so -5 lifts it.
  body.set_velocity({way * (pace + kAhead), -kUp});
  body.set_angular_velocity(way * kSpin);
}

void give_way(BodyClip& bridge_part) {
  bridge_part.meno = "kocka";
  // Once only, or the part would shrug off its removal when it falls out of the level.
  bridge_part.most = false;
}

}  // namespace

void step_machine(Game& game, Body& body) {
  BodyClip& clip = record(body);
  // Platforms take their place from terrain art, which has none on the screen until it has been
  // drawn.
  const bool warmed_up = game.counters.poco > 3;
  if (clip.meno == "mierkotvorca" && game.level.well_done_vybehlo) clear_zoom_zone(clip);
  if (clip.heli_vrak || clip.heli_vrak2) release_pilot(game, body);
  if (clip.meno == "podvozok" && from_dinosaur(game, body).length() > 2) clip.meno = "kocka";
  // Copied to the player's record, because barrier_opens looks for it there and not on the crane.
  if (clip.spusti_padanie_zeriavu) game.player().spusti_padanie_zeriavu = true;
  if (clip.meno == "schodovy_prepad") switch_trapdoor(game, body);
  if (clip.meno == "vytah01") run_lift(game, body);
  if (clip.meno == "zeriav" && warmed_up) step_crane_part(game, body);
  if (clip.meno.contains("platforma") && warmed_up) run_platform(game, body);
  if (clip.meno == "sipka") fade_arrow(game, body);
  if (clip.meno == "kamen") settle_item(game, body);
  if (clip.kicked) kick(game, body);
  if (clip.vlak && game.counters.casovac % 5 == 0) {
    set_engine_loudness(game, loudness_of(game, body, 60, 50));
  }
  if (clip.vrak_vlaku) shunt_train_wreck(game, body);
}

void step_trigger(Game& game, Body& body) {
  BodyClip& clip = record(body);
  if (clip.meno.contains("zabrana") && barrier_opens(game, body)) clip.meno = "znicit_zab";
  // One bite can count twice, and so pass the number.
  if (clip.meno.contains("zachytka") && game.counters.pocet_eaten >= clip.vzd) {
    clip.meno = "znicit_zab";
  }
  if (clip.meno == "auto" && clip.nepriatel) vyvazuj(body);
  // The mark changes before the call, so the next frame no longer matches and the achievement is
  // shown once for this body.
  if (clip.meno == "achievement" && clip.spusti) {
    clip.meno = "znicit_zab";
    ach_ukaz(game);
  }
  if (clip.most && std::abs(clip.rotation()) > 15) give_way(clip);
}

void step_dust(Game& game, Body& body) {
  const BodyClip& clip = record(body);
  Clip* cloud = clip.meno == "prach" ? clip.find("mc") : nullptr;
  // Frame 2 is the cue. Sending the cloud on to 3 moves it past the cue, so one landing gives one
  // thud.
  if (!cloud || cloud->frame() != 2) return;
  game.audio.truck_bang1_ch = game.audio.effect(Snd::dopadnutie_snd);
  cloud->goto_and_play(3);
}

}  // namespace game
