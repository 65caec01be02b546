#include "game/play/vehicles/motorbike.h"

#include <utility>

#include "game/level/factory.h"
#include "game/play/engine_sound.h"
#include "game/play/hurt.h"
#include "game/play/motion.h"
#include "game/play/threat_marks.h"
#include "game/play/vehicles/chaser.h"
#include "game/play/wrecking.h"

namespace game {
namespace {

/// A charge this far off is marked, a second or two before it arrives.
constexpr double kHeraldDistance = 45;

void rev_up(Game& game, BodyClip& bike) {
  bike.zavrcanie = true;
  game.audio.truck_speed_ch = game.audio.effect(Snd::motorka_zrychli_snd);

  // The antenna whips back, and the slower move takes over from the quick one.
  Clip& antena = bike.get("mc.antena");
  platform::Tweens& tweens = game.runtime.tweens;
  tweens.kill(antena);
  tweens.to(antena, 0.3, {.rotation = 200});
  tweens.to(antena, 6, {.rotation = 0, .ease = platform::Ease::kElasticOut, .alongside = true});
}

void approach(Game& game, Body& body) {
  BodyClip& bike = record(body);
  bike.valec_daleko = from_dinosaur(game, body).length() >= 15;
  if (bike.valec_daleko) {
    bike.zavrcanie = bike.has_struck = false;
    return;
  }
  if (!bike.zavrcanie) rev_up(game, bike);
  if (!bike.idle_zvuk) start_engine(game, Snd::motorka_idle_snd, game.audio.transform3);
  bike.idle_zvuk = true;
}

// The engine channel is shared, and another vehicle's crash or wreck stops it: the bike's loop
// comes back, as long as the level goes on.
void keep_engine_running(Game& game, const BodyClip& bike) {
  if (!bike.idle_zvuk || game.audio.truck_idle_ch.playing() || game.level.well_done_vybehlo) return;
  start_engine(game, Snd::motorka_idle_snd, game.audio.transform3);
}

/// Its charge is marked at the screen's edge while it comes on from out of view: once it has turned
/// and rides back, not while it still rides off. Each charge starts with a whoop of its siren, in
/// view or not, so that there is time to turn and face it.
void herald(Game& game, Body& body) {
  BodyClip& bike = record(body);
  const Vec2 ahead = from_dinosaur(game, body);
  const bool heading_in = ahead.x * bike.smerr < 0;
  if (!heading_in) bike.charge_cued = false;
  const bool coming = heading_in && ahead.x * body.velocity().x < 0;
  if (!coming || ahead.length() >= kHeraldDistance || game.level.restart_vybehnuty) return;
  warn_of(game, body);
  if (std::exchange(bike.charge_cued, true)) return;
  game.audio.auto_crash1_ch = game.audio.effect(Snd::sirena_snd);
}

/// A blow flashes the bike and the boss bar; fire's steady loss only moves the bar.
void show_blows(Game& game, BodyClip& bike, double life_before) {
  if (!update_life_bar(game, bike) || bike.zivot <= 0) return;
  if (life_before - bike.zivot >= kBlowOnBike / 2) blink_boss(game, bike);
}

/// The bar no longer counts hits: only the rider is left.
void unseat_rider(Game& game, Body& body) {
  name_boss_bar(game, record(body));
  game.hand_over.statickost = false;
  objekt(game, body.position(), 0, "police02_h24_t24_r24_n24_stumble_back1_loop");
  replace_by_wreck(game, body, "vrak19");
}

}  // namespace

void ride_motorbike(Game& game, Body& body) {
  BodyClip& bike = record(body);
  keep_engine_running(game, bike);
  if (bike.idle_zvuk) set_engine_loudness(game, loudness_of(game, body, 55, 40));
  if (brake_at_corpse(game, body)) bike.valec = false;
  approach(game, body);
  if (bike.valec) herald(game, body);
  vyvazuj(body);
  push_chaser(body, 10);
  turn_chaser(game, body, 30);
  show_blows(game, bike, bike.zivot_zaloha);
  if (bike.zivot <= 0) unseat_rider(game, body);
}

}  // namespace game
