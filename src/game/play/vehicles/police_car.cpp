#include "game/play/vehicles/police_car.h"

#include "game/level/factory.h"
#include "game/play/motion.h"
#include "game/play/threat_marks.h"

namespace game {
namespace {

void let_officer_out(Game& game, Body& body) {
  BodyClip& car = record(body);
  set_speed_x(body, 0);
  game.hand_over.statickost = false;
  objekt(
      game, body.position() - Vec2{1, 0}, 0,
      car.typ_policajta == 1 ? "police01_h24_t24_r24_n24_land" : "police02_h25_t23_r23_n23_land");
  car.policecar.reset();
}

}  // namespace

void drive_police_car(Game& game, Body& body) {
  BodyClip& car = record(body);
  const double ahead = from_dinosaur(game, body).x;
  if (ahead < 24 && !car.nastartovane) {
    car.nastartovane = true;
    game.audio.auto_crash1_ch = game.audio.effect(Snd::sirena_snd);
  }
  if (car.nastartovane) {
    set_speed_x(body, -15);
    // It brings an officer: the charge is marked while it comes on from out of view.
    warn_of(game, body);
  }
  if (ahead < -5) car.policecar = false;
  if (car.policecar == false) let_officer_out(game, body);
}

}  // namespace game
