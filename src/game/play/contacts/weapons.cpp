#include "game/play/contacts/weapons.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/play/burning.h"
#include "game/play/screen.h"
#include "game/play/vehicle_kind.h"
#include "game/play/vehicles/motorbike.h"

namespace game {
namespace {

/// An enemy whose `ubytok` is below this is meant to be burnt, the others to be hit with things.
/// The other weapon works too, so that neither an empty tank nor an empty street is the end.
constexpr double kThrowUbytok = 1;
constexpr double kThrowOnBurnable = 8;
constexpr double kFireOnArmour = 0.06;
/// The jet is through the flames in a few frames.
constexpr double kFireOnJet = 2;
/// Fire knocks a jet pack about too much for a hand to keep the flame on it, so it burns on a
/// little.
constexpr int kSmoulderSteps = 18;

bool fits_in_jaw(const BodyClip& clip) {
  if (is_person(clip) || clip.meno == "maso") return true;
  return clip.meno == "auto" && clip.typ == "auto" && frame_in_jaw(vehicle_kind(clip), false);
}

/// The fleeing bus is taken apart by bites, from the back, and only then wrecked. A trailer goes
/// with its truck.
bool shielded(const Game& game, const BodyClip& clip) {
  const Counters& counters = game.counters;
  if (vehicle_kind(clip) == kBusSectionKind || clip.vlecka) return true;
  return clip.bus2 && counters.pocet_eaten < std::min(kBusPassengers, counters.pocet_ludi - 1);
}

void crush(const Game& game, BodyClip& clip) {
  if (clip.meno == "auto" && !clip.kamen.has_value() && !shielded(game, clip))
    clip.meno = "auto_znicit";
  if (clip.meno == "krabica") clip.meno = "krabica_znicit";
  if (clip.meno == "spotrebic") clip.meno = "znicit";
}

void knock_over(BodyClip& clip) {
  if (is_person(clip) && !clip.ovecka) clip.spadni = true;
}

double fire_damage(const BodyClip& enemy) {
  if (*enemy.ubytok >= kThrowUbytok) return kFireOnArmour;
  return *enemy.ubytok * (enemy.stihacka ? kFireOnJet : 1);
}

/// A bite or a stamp on the motorbike. Jaws and feet touch it for a few frames, so that is one blow
/// a second at most; once a pass would spare a bike that pushes on against a wall, as it never
/// falls back. A bike met like that has lost its chance to strike on this pass.
constexpr int kFramesBetweenBlowsOnBike = 24;

/// Feet off the motorbike this long have left it: the next landing on it is another blow.
constexpr int kFramesOffBike = 8;

/// `answer` is the landing's or the snap's own mark: however long either stays on the bike, it is
/// the one blow the player made.
void hit_bike(const Game& game, BodyClip& bike, bool& answer) {
  const int now = game.counters.casovac;
  if (bike.meno != "valec" || std::exchange(answer, true) || now < bike.next_blow) return;
  bike.next_blow = now + kFramesBetweenBlowsOnBike;
  bike.has_struck = true;
  bike.zivot -= kBlowOnBike;
  bike.buch = Buch::buch2;
}

/// A flame's puff swells as it flies, far past the particle's own circle, and what it is drawn over
/// burns; its soft rim is left out.
constexpr double kFlameCore = 0.7;

/// The heart of a flame as it is drawn, in the world; none once it is spent or out of sight.
std::optional<platform::Rect> flame_core(const Game& game, const BodyClip& flame) {
  const Clip& puff = flame.get("mc");
  if (!flame.aktivne || !flame.visible() || puff.at_last_frame()) return std::nullopt;
  const platform::Rect drawn = puff.global_bounds();
  const Vec2 centre = {fyz_x(game, drawn.centre().x), fyz_y(game, drawn.centre().y)};
  const double reach = kFlameCore * std::min(drawn.width, drawn.height) / 2 / game.camera.mierka;
  return platform::Rect::between(centre - Vec2{reach, reach}, centre + Vec2{reach, reach});
}

bool burns_or_hurts(const Game& game, const Body& body) {
  const BodyClip* clip = find_record(body);
  if (!clip || &body == game.dinosaur.cart.get() || clip->nedotykove_objekty.has("fire"))
    return false;
  return clip->meno != "fire" && (clip->ubytok || clip->find("horenie"));
}

/// A jet pack takes its damage through `spadnuty`.
bool flies(const BodyClip& clip) { return clip.pilko && clip.meno == "police"; }

}  // namespace

void Weapons::touch(const platform::Contact& contact) {
  const Dinosaur& dinosaur = game_.dinosaur;
  const Body* weapon = &contact.body_a();
  Body& target = contact.body_b();
  if (&target == dinosaur.cart.get()) return;

  BodyClip& clip = record(*weapon);
  if (weapon == dinosaur.final_body_koleso3.get()) {
    if (clip.ham) in_mouth_.push_back(target.shared_from_this());
  } else if (weapon == dinosaur.cart.get()) {
    // What blocks the dinosaur's way is too near for the mouth, yet a bite must clear it.
    const bool in_the_way = contact.solid && contact.normal.x * dinosaur.znamienko > 0.5;
    const bool snapping = record(dinosaur.final_body_koleso3).ham;
    if (in_the_way && snapping) crush(game_, record(target));
    // The bike rides in under the head faster than the jaws come down to it: jaws that snap as
    // it arrives have it.
    if (snapping && record(target).meno == "valec") in_mouth_.push_back(target.shared_from_this());
  } else if (weapon == dinosaur.final_body_koleso1.get() ||
             weapon == dinosaur.final_body_koleso2.get()) {
    stomp(clip, target);
  } else if (clip.meno == "fire") {
    if (!clip.aktivne || clip.get("mc").at_last_frame() || record(target).meno == "fire") return;
    feed_fire(*weapon, target);
  } else if (clip.smrt) {
    strike(contact);
  }
}

void Weapons::feed_fire(const Body& particle, Body& target) {
  auto& [body, particles] = in_fire_[target.id()];
  body = target.shared_from_this();
  particles.insert(particle.id());
}

// The physics meets only the particle's circle, and no sensor: the rider's are two.
void Weapons::spread_flames() {
  for (const BodyPtr& particle : game_.fire.pool) {
    const std::optional<platform::Rect> core = flame_core(game_, record(particle));
    if (!core) continue;
    for (const platform::ShapePtr& shape : game_.the_world->query(*core)) {
      if (burns_or_hurts(game_, shape->body())) feed_fire(*particle, shape->body());
    }
  }
}

void Weapons::end() {
  // A bike rocks the dinosaur that lands on it, so the landing lasts until the feet leave it.
  if (game_.counters.casovac - feet_on_bike_ > kFramesOffBike) landed_on_bike_ = false;
  if (!record(game_.dinosaur.final_body_koleso3).ham) bit_bike_ = false;
  bite();
  spread_flames();
  scorch();
  smoulder();
  in_mouth_.clear();
  in_fire_.clear();
}

void Weapons::stomp(BodyClip& foot, Body& target) {
  if (record(target).meno == "valec") feet_on_bike_ = game_.counters.casovac;
  if (foot.smrt) {
    hit_bike(game_, record(target), landed_on_bike_);
    crush(game_, record(target));
    knock_over(record(target));
  } else if (!target.shapes().front()->is_sensor()) {
    foot.zdvihni = true;
  }
}

void Weapons::strike(const platform::Contact& contact) {
  const Body& thrown = contact.body_a();
  // By now the hit itself may have stopped it.
  const double speed =
      std::max(thrown.velocity().length(), contact.solid ? contact.approach_speed : 0);
  BodyClip& target = record(contact.body_b());
  // Far off, an item spares what the player can't see; but bosses keep their distance.
  const bool spent = record(thrown).kamen == false && !target.ubytok;
  if (speed < kDeadlySpeed || spent) return;
  if (!struck_.emplace(thrown.id(), contact.body_b().id()).second) return;

  crush(game_, target);
  // A throw that wrecks a car stops in it: the wreck that takes the car's place would only push
  // it on into the next.
  if (target.meno == "auto_znicit") record(thrown).smrt = false;
  knock_over(target);
  if (is_person(target) && !target.ovecka) ++target.pocet_zasahov_kamenom;
  if (flies(target)) target.spadnuty = true;
  if (target.zeriav) target.spusti_padanie_zeriavu = true;
  if (target.ubytok)
    target.zivot -= *target.ubytok < kThrowUbytok ? kThrowOnBurnable : *target.ubytok;
}

void Weapons::bite() {
  const Body& mouth = *game_.dinosaur.final_body_koleso3;
  const std::shared_ptr<const Body> aimed_at = game_.controls.aimed_at.lock();
  const auto nearer = [&](const BodyPtr& body, const BodyPtr& than) {
    return vzdialenost(*body, mouth) < vzdialenost(*than, mouth);
  };
  // What the click was on, else what is nearest the snout.
  BodyPtr taken;
  for (const BodyPtr& body : in_mouth_) {
    hit_bike(game_, record(body), bit_bike_);
    if (!fits_in_jaw(record(body)) || (taken && taken == aimed_at)) continue;
    if (!taken || body == aimed_at || nearer(body, taken)) taken = body;
  }
  if (taken) {
    record(taken).meno = "clovek_znicit";
    return;
  }
  for (const BodyPtr& body : in_mouth_) crush(game_, record(body));
}

void Weapons::scorch() {
  for (const auto& [id, burning] : in_fire_) {
    BodyClip& target = record(burning.first);
    const int particles = static_cast<int>(burning.second.size());
    if (target.ubytok) target.zivot -= particles * fire_damage(target);
    if (flies(target)) {
      smouldering_[id] = {burning.first, kSmoulderSteps};
    } else if (!shielded(game_, target)) {
      ignite(target, particles);
    }
  }
}

void Weapons::smoulder() {
  std::erase_if(smouldering_, [](const auto& entry) {
    const auto& [body, steps] = entry.second;
    return steps == 0 || !body->alive() || !flies(record(body));
  });
  for (auto& [id, burning] : smouldering_) {
    record(burning.first).spadnuty = true;
    --burning.second;
  }
}

}  // namespace game
