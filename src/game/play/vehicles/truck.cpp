/*
 * Runs a truck that starts when the dinosaur comes within 24 and then drives right at 15 or
 * faster. The wrecks counted in pocet_znicenych first shorten its lead, then turn truck and
 * trailer into ordinary vehicles.
 */
#include "game/play/vehicles/truck.h"

#include "game/play/engine_sound.h"
#include "game/play/motion.h"

namespace game {
namespace {

constexpr double kCruisingSpeed = 15;
/// The wrecks after which the truck can be wrecked itself. One frame may make several.
constexpr int kLoad = 6;

// For the truck, the new meno also ends drive_truck, which step_vehicle calls only for "kamion".
void make_ordinary(BodyClip& vehicle, Tag meno) {
  vehicle.meno = meno;
  vehicle.kamion = true;
  vehicle.typ = "auto";
}

}  // namespace

void drive_truck(Game& game, Body& body) {
  BodyClip& truck = record(body);
  const double gap = std::abs(from_dinosaur(game, body).x);
  const int wrecks = game.counters.pocet_znicenych;

  vyvazuj(body);
  if (gap < 24 && !truck.nastartovane) {
    truck.nastartovane = true;
    start_engine(game, Snd::truck_speed_snd, game.audio.transform2);
  }
  if (truck.nastartovane) {
    // After two wrecks it outruns the dinosaur only within 24 - 7 = 17; after five, within 6.5.
    const double escape = gap < 24 - 3.5 * wrecks ? 1.2 * game.dinosaur.cart->velocity().x : 0;
    set_speed_x(body, std::max(escape, kCruisingSpeed));
  }
  if (wrecks >= kLoad) make_ordinary(truck, "auto");
}

void step_trailer(Game& game, Body& body) {
  BodyClip& trailer = record(body);
  // The count must pass 6, not just reach it: the sixth wreck releases the truck, and the trailer
  // waits for a seventh.
  if (!trailer.vlecka || trailer.meno != "auto" || game.counters.pocet_znicenych <= kLoad) return;
  make_ordinary(trailer, "auto_znicit");
  trailer.vlecka = false;
}

}  // namespace game
