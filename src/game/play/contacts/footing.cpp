#include "game/play/contacts/footing.h"

#include <cmath>

namespace game {
namespace {

/// A surface counts as ground up to a slope of 60 degrees.
constexpr double kGroundNormalY = 0.5;
/// Parting faster than this, the dinosaur has jumped off what it still touches.
constexpr double kLeavingSpeed = 4;
/// Feet no deeper than this in a ledge that they were passing through find a hold on it.
constexpr double kStepUp = 0.4;

constexpr int kFramesBetweenHurts = 12;
constexpr double kSpikeDamage = 5;
constexpr double kMotorbikeDamage = 4;
/// How far back from the dinosaur a blow's mark places the bike that rode in: well clear of the
/// body, as the blow may count when the bike is already under it or past it.
constexpr double kRunUp = 30;
/// Slower than this, the bike's way is read from where it faces.
constexpr double kRidingSpeed = 1;

bool underfoot(const Contact& contact) {
  return contact.normal.y > kGroundNormalY && contact.approach_speed > -kLeavingSpeed;
}

}  // namespace

bool Footing::bears(const Contact& contact) const {
  const BodyClip* floor = find_record(contact.body_b());
  if (!floor) return true;
  const bool trapdoor = floor->meno == "schodovy_prepad";
  if (!trapdoor && !floor->nedotykovy_objekt) return true;
  if (game_.player().prepad > 0 || (trapdoor && !floor->zapnuty)) return false;
  return underfoot(contact) && (!contact.passing || contact.depth < kStepUp);
}

void Footing::begin() {
  BodyClip& player = game_.player();
  player.dotyk = player.dotyk_skokana = player.dotyk_schody = false;
  player.pocet_dotykov = player.pocet_dotykov_skokana = player.pocet_dotykov_schodov = 0;
  player.mierka = 0;
}

void Footing::touch(const Contact& contact) {
  if (contact.solid && underfoot(contact)) {
    game_.player().dotyk = true;
    ++game_.player().pocet_dotykov;
  }
  BodyClip* other = find_record(contact.body_b());
  if (!other) return;
  enter(*other);
  if (other->meno == "mina") other->meno = "znicit_minu";
  if (other->meno == "ostne") hurt(kSpikeDamage);
  // Landing on the bike is a stamp, not its blow.
  if (other->meno == "valec" && !underfoot(contact)) ram(*other, contact.body_b());
  if (other->zeriav) other->spusti_padanie_zeriavu = true;
  if (other->loose && contact.began && contact.solid && !underfoot(contact)) other->kicked = true;
}

void Footing::enter(BodyClip& zone) {
  BodyClip& player = game_.player();
  if (zone.meno == "skokan") {
    player.dotyk_skokana = true;
    ++player.pocet_dotykov_skokana;
  } else if (zone.meno == "schody") {
    player.dotyk_schody = true;
    ++player.pocet_dotykov_schodov;
  } else if (zone.meno == "achievement") {
    zone.spusti = true;
  } else if (zone.meno == "tycka_ciel") {
    zone.meno = "next_level";
  } else if (zone.mierka > 0) {
    player.mierka = zone.mierka;
  }
}

// A bike that grinds on under the body would hurt again and again: a pass is one blow, and it has
// to fall back before it can strike again.
void Footing::ram(BodyClip& bike, const Body& body) {
  const bool bitten = record(*game_.dinosaur.final_body_koleso3).ham;
  if (bike.has_struck || bitten || !hurt(kMotorbikeDamage)) return;
  bike.has_struck = true;
  // It came in from behind the way it rides, whichever side of the body it has reached.
  const double speed = body.velocity().x;
  const double way = std::abs(speed) > kRidingSpeed ? std::copysign(1.0, speed) : bike.smerr;
  game_.player().struck_from = game_.dinosaur.cart->position() - Vec2{way * kRunUp, 0};
}

bool Footing::hurt(double life) {
  if (game_.counters.casovac < next_hurt_ || game_.level.well_done_vybehlo) return false;
  next_hurt_ = game_.counters.casovac + kFramesBetweenHurts;
  game_.player().zivot -= life;
  game_.player().trp = true;
  return true;
}

}  // namespace game
