/*
 * Turns wrecks and thrown items at rest into new objects, and moves the train's wreck in the
 * drawing order. Flags on the record keep the pilot and the train from being handled twice.
 */
#include "game/play/machines/remains.h"

#include "game/level/factory.h"
#include "game/level/records.h"
#include "game/play/motion.h"

namespace game {

void release_pilot(Game& game, Body& body) {
  BodyClip& wreck = record(body);
  // A heli_vrak wreck must first slow below 0.5; one with only heli_vrak2 releases its pilot at
  // the first call.
  if (wreck.pilko_vyliahnuty || (wreck.heli_vrak && body.velocity().length() >= 0.5)) return;
  wreck.pilko_vyliahnuty = true;
  wreck.mierka = 20;
  if (wreck.heli_vrak) {
    // Awake at once: nothing bears him, so left to wait unseen he would sink through the ground.
    record(objekt(game, body.position(), 0, "police02_h27_t27_r27_n27_lietanie")).aktivitka = true;
  } else {
    game.hand_over.statickost = false;
    objekt(game, body.position(), 0, "clovek01_h28_t28_r28_n28_run");
  }
}

void settle_item(Game& game, Body& body) {
  BodyClip& item = record(body);
  const bool settles_early =
      game.scene_frame() == scene::kStation || game.scene_frame() == scene::kRingRoad;
  // At speed 5 an item is already replaced at the station and on the ring road, but elsewhere it
  // must drop below 1.
  if (body.velocity().length() < (settles_early ? 10 : 1)) {
    // The look travels through hand_over, since objekt has no argument for it, and so must be set
    // before the call.
    game.hand_over.typ_kosa2 = item.frame();
    game.hand_over.je_to_budka = item.frame() == kKioskLook;
    objekt(game, body.position(), body.angle(), "auto10");
    item.meno = "znicit_zab";
  }
  if (from_dinosaur(game, body).length() > 24) {
    item.kamen = false;
    // Loses a twentieth per call: 20 becomes 19, then 18.05.
    set_speed_x(body, 0.95 * body.velocity().x);
  }
}

void shunt_train_wreck(Game& game, Body& body) {
  BodyClip& wreck = record(body);
  if (wreck.vrak_vlaku_presubuty || from_dinosaur(game, body).length() <= 30) return;
  wreck.vrak_vlaku_presubuty = true;
  stack_above(game, wreck, game.level.klip.get());
}

}  // namespace game
