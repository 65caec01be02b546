/*
 * Turns bodies into their remains: shards, a wreck or dust, with score and noise. wreck_vehicle
 * and break_crate act only on a body whose meno marks it for them, and remove it themselves.
 * replace_by_wreck tests nothing and sets a mark instead of removing.
 */
#include "game/play/wrecking.h"

#include "game/level/effects.h"
#include "game/level/factory.h"
#include "game/play/eating.h"
#include "game/play/noises.h"
#include "game/play/screen_effects.h"
#include "game/play/vehicle_kind.h"

namespace game {
namespace {

constexpr Vec2 kAbove{0, -1};

void throw_driver_clear(Game& game, Vec2 at) {
  game.hand_over.statickost = false;
  objekt(game, at, 0, "clovek01_h19_t05_r05_n07_land");
  // The wreck took one off both counts, as if the bus had been eaten.
  ++game.counters.pocet_eaten;
  // Follows the increment, so that the corrected count is the one written.
  write_eaten(game);
  game.audio.truck_speed_ch.stop();
  game.audio.truck_idle_ch.stop();
}

}  // namespace

void wreck_vehicle(Game& game, Body& body) {
  const BodyClip& vehicle = record(body);
  if (vehicle.meno != "auto_znicit") return;
  // Position and kind are copied out first; the body and its record are not to be used after
  // remove_body.
  const Vec2 at = body.position();
  const int kind = vehicle_kind(vehicle);
  crepiny(game, at);
  count_driver(game, vehicle);
  objekt(game, at, body.angle(), wreck_key(vehicle));
  if (kind == kFleeingBusKind) throw_driver_clear(game, at);
  if (kind != 7 && kind != 8) skore(game, at + kAbove, 200);
  vybuch(game, at);
  remove_body(body);
  zatras(game, 50, 1);
  crash_metal(game);
}

void break_crate(Game& game, Body& body) {
  const BodyClip& crate = record(body);
  if (crate.meno != "krabica_znicit") return;
  const Vec2 at = body.position();
  objekt(game, at, 0, "prach04");
  skore(game, at + kAbove, 100);
  crepiny(game, at, crate.sklo ? Shards::kGlass : Shards::kCrate);
  if (crate.sklo) {
    game.audio.auto_crash1_ch = game.audio.effect(Snd::sklo_snd);
  } else {
    crash_wood(game);
  }
  // Comes last, since the crate's record is still read above to choose shards and sound.
  remove_body(body);
}

void replace_by_wreck(Game& game, Body& body, std::string_view wreck) {
  // Only a mark: the body still exists here, so its position can be read below.
  record(body).meno = "znicit_zab";
  objekt(game, body.position(), game.runtime.random.between(0, 0.25), wreck);
  game.audio.truck_idle_ch.stop();
}

}  // namespace game
