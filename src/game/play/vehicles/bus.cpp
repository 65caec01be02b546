/*
 * Runs a bus through its approach, fright and crash, one call per step. `smerr` carries the state
 * between calls: its sign is the way the engine pushes, and turning it positive marks the fright
 * as taken.
 */
#include "game/play/vehicles/bus.h"

#include "game/level/effects.h"
#include "game/play/engine_sound.h"
#include "game/play/motion.h"

namespace game {
namespace {

void take_fright(Game& game, Body& body) {
  record(body).smerr = 1;
  body.set_velocity({});
  game.audio.truck_speed_ch = game.audio.once(Snd::car_speed_snd, game.audio.transform3);
}

bool has_hit_something(const Body& body) {
  const BodyClip& bus = record(body);
  const bool thrown_back = bus.smerr > 0 && bus.rychlost_stara > 0 && body.velocity().x < 0;
  // A bus that moved right at 6 and now moves at -1 has bounced off something. With `fbi` set, a
  // bounce doesn't count.
  return (thrown_back && !bus.fbi) || bus.zastav_taxi == false;
}

void crash(Game& game, Body& body) {
  Audio& audio = game.audio;
  audio.auto_crash1_ch = audio.effect(Snd::auto_crash1_snd);
  audio.auto_crash1_ch = audio.effect(Snd::auto_crash2_snd);
  record(body).rozbity = true;
  const Vec2 bumper = body.position() + Vec2{3, 0};
  crepiny(game, bumper);
  crepiny(game, bumper);
  audio.truck_idle_ch.stop();
}

}  // namespace

void drive_bus(Game& game, Body& body) {
  BodyClip& bus = record(body);
  const double gap = std::abs(from_dinosaur(game, body).x);
  const double pursuit = game.dinosaur.cart->velocity().x;

  vyvazuj(body);
  set_engine_loudness(game, loudness_of(game, body, 55, 45));
  if (std::abs(body.velocity().x) < 10) body.apply_force({500 * bus.smerr, 0});
  // At a pursuit of 8 it is set to 9.2, so it keeps pulling away.
  if (bus.fbi && gap < 20 && pursuit > 5) set_speed_x(body, 1.15 * pursuit);
  if (gap < 15 && bus.smerr < 0) take_fright(game, body);
  if (has_hit_something(body)) crash(game, body);
  // Stored after the crash test, which needs the speed of the previous call.
  bus.rychlost_stara = body.velocity().x;
  if (game.level.auto_fbi_znicit) bus.meno = "auto_znicit";
}

}  // namespace game
