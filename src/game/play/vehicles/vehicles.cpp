/*
 * Sends a body to the code for its kind, by the flags and the meno on its record. The tests are
 * separate, not a chain, so one body may take several branches, and a change made by one call is
 * seen by the tests after it.
 */
#include "game/play/vehicles/vehicles.h"

#include "game/play/vehicles/bus.h"
#include "game/play/vehicles/debris.h"
#include "game/play/vehicles/fleeing_bus.h"
#include "game/play/vehicles/jet.h"
#include "game/play/vehicles/motorbike.h"
#include "game/play/vehicles/police_car.h"
#include "game/play/vehicles/truck.h"
#include "game/play/vehicles/wheels.h"

namespace game {

void step_vehicle(Game& game, Body& body) {
  const BodyClip& clip = record(body);
  if (clip.valec && !clip.rozbity) ride_motorbike(game, body);
  if (clip.stihacka && !clip.rozbity) fly_jet(game, body);
  if (clip.bus && !clip.rozbity) drive_bus(game, body);
  // There is no rozbity test here, because the emptied bus still has to roll to a halt.
  if (clip.bus2) drive_fleeing_bus(game, body);
  if (clip.meno == "kamion") drive_truck(game, body);
  if (clip.policecar) drive_police_car(game, body);
  if (clip.meno == "auto" || clip.kamion) roll_wheels(body);
  if (clip.meno == "auto" || clip.meno == "vrak" || clip.kamion) show_shadow(body);
  if (clip.vrak_kamionu) blast_wreck(game, body);
  if (clip.buch != Buch::nebuch) voice_impact(game, body);
  // Stays last, since the body may be gone afterwards.
  if (clip.pneumatika && !body.has_joints()) remove_loose_wheel(game, body);
}

}  // namespace game
