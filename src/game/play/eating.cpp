/*
 * Swaps a caught body for a picture in the jaw. eat checks that the body is marked as caught,
 * starts the chewing and picks one of three catches by typ. Each of them shows its own clip in the
 * jaw, the one that jaw_holds later looks for, and copies onto it what the victim looked like.
 * Score, sounds and counters are dealt with on the way, and the body goes last.
 */
#include "game/play/eating.h"

#include "game/level/effects.h"
#include "game/level/factory.h"
#include "game/model/screams.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/noises.h"
#include "game/play/people/falls.h"
#include "game/play/vehicle_kind.h"

namespace game {
namespace {

constexpr int kLimpFrame = 12;

// Front and back limbs share a kind, so the fourteen clips of the jaw's figure are dressed from
// four.
constexpr std::pair<std::string_view, PersonPart> kParts[] = {
    {"head", PersonPart::kHead},           {"torso", PersonPart::kTorso},
    {"upperArm_front", PersonPart::kArms}, {"upperArm_back", PersonPart::kArms},
    {"lowerArm_front", PersonPart::kArms}, {"lowerArm_back", PersonPart::kArms},
    {"hand_front", PersonPart::kArms},     {"hand_back", PersonPart::kArms},
    {"upperLeg_front", PersonPart::kLegs}, {"upperLeg_back", PersonPart::kLegs},
    {"lowerLeg_front", PersonPart::kLegs}, {"lowerLeg_back", PersonPart::kLegs},
    {"foot_front", PersonPart::kLegs},     {"foot_back", PersonPart::kLegs},
};

/// Gives the person in the jaw the look of the one who was caught.
void nastav_uja(Clip& zradlo, const BodyClip& person) {
  for (const auto& [name, kind] : kParts) dress(zradlo.get(name), person, kind);
  // The same clip serves for each person caught, so a flame left showing by an earlier one has to
  // be hidden.
  if (Clip* flame = zradlo.find("torso.plamen")) flame->set_visible(false);
}

Clip& show_in_jaw(const Game& game, std::string_view what) {
  Clip& held = jaw_clip(game).get(what);
  held.set_visible(true);
  return held;
}

void award(Game& game, const Body& meal) { skore(game, meal.position() + Vec2{0, -3}, 500); }

void catch_sheep(Game& game, const Body& body) {
  award(game, body);
  Clip& ovecka = show_in_jaw(game, "ovecka");
  if (record(body).typ2 == "maso") {
    ovecka.goto_and_stop(kMeatFrame);
    return smash(game);
  }
  // Live sheep have a picture for each facing, while meat has one for both and makes no bleat.
  ovecka.goto_and_stop(faces_left(game) ? 2 : 1);
  jaw_clip(game).get("celust").set_rotation(-130);
  for (int voice = 0; voice < 3; ++voice) {
    game.audio.auto_crash1_ch = game.audio.effect(Snd::ovca_snd, 1000);
  }
}

void show_vehicle(Game& game, const BodyClip& vehicle) {
  Clip& holder = show_in_jaw(game, "auto");
  // The frame has to be set before held_vehicle is asked, as that takes the third child of this
  // clip. A kind with no frame of its own falls back to 1.
  holder.goto_and_stop(frame_in_jaw(vehicle_kind(vehicle), faces_left(game)).value_or(1));
  Clip* picture = held_vehicle(jaw_clip(game));
  if (!picture) return;
  picture->goto_and_stop(vehicle.frame());

  for (const auto& [path, seconds] : {std::pair{"auto.majak", 2}, std::pair{"auto1.majak", 1}}) {
    if (Clip* beacon = holder.find(path)) game.runtime.tweens.to(*beacon, seconds, {.fade = 0});
  }
  const Clip* burnt = vehicle.find("horenie");
  Clip* flame = picture->find("horenie");
  // Frame 1 of the overlay means not burning. Any other is copied and made visible, which is what
  // held_flame tests for.
  if (!burnt || !flame || burnt->frame() == 1) return;
  flame->goto_and_stop(burnt->frame());
  flame->set_visible(true);
}

void catch_vehicle(Game& game, const Body& body) {
  const BodyClip& vehicle = record(body);
  const int kind = vehicle_kind(vehicle);
  count_driver(game, vehicle);
  if (kind == kBusSectionKind) ++game.counters.autobus_zjedeny;
  show_vehicle(game, vehicle);
  // An item gives dust and a thud but no score, shards or crash of metal. The driver and the bus
  // section have been counted by now.
  if (kind == kItemKind) {
    objekt(game, body.position(), 0, "prach04");
    game.audio.auto_crash1_ch = game.audio.effect(Snd::dupot_snd, 200);
    return;
  }
  award(game, body);
  crepiny(game, body.position());
  crash_metal(game);
  game.audio.auto_crash1_ch = game.audio.effect(Snd::auto_crash4_snd);
}

void catch_person(Game& game, const Body& body) {
  const BodyClip& person = record(body);
  award(game, body);
  Clip& zradlo = show_in_jaw(game, "zradlo");
  nastav_uja(zradlo, person);
  // Someone caught in this state hangs limp and silent, charred if burnt. Others scream.
  if (person.get("mc").label() == "death_leg3") {
    zradlo.goto_and_stop(kLimpFrame);
    if (person.zhoreny) char_figure(game, zradlo, 0);
  } else {
    revanie_ludi(game, body);
  }
  smash(game);
}

}  // namespace

void eat(Game& game, Body& body) {
  const BodyClip& meal = record(body);
  if (meal.meno != "clovek_znicit") return;
  record(game.dinosaur.final_body_koleso3).ham = false;
  // Has to come before the catches: held_vehicle finds nothing while the jaw is short of frame
  // kCatch.
  jaw_clip(game).goto_and_play("zranie");
  if (meal.typ == "ovecka") {
    catch_sheep(game, body);
  } else if (meal.typ == "auto") {
    catch_vehicle(game, body);
  } else {
    catch_person(game, body);
  }
  // The catches read the body's position and record, so it can't be removed sooner.
  remove_body(body);
}

void count_driver(Game& game, const BodyClip& vehicle) {
  // Tests whether a value is present, not what it is, so a present false would count too.
  if (!vehicle.policecar.has_value()) return;
  ++game.counters.pocet_eaten;
  write_eaten(game);
}

}  // namespace game
