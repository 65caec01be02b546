/*
 * Turns the contacts of a physics step into marks on the records of the bodies that meet.
 * `begin_contacts` clears the footing marks, `touching` sets them anew and passes weapon contacts
 * on, and `end_contacts` closes the weapons' round. Each contact is handled once from either side,
 * so a rule need only say what happens to body a.
 */
#include "game/play/contacts/contact_rules.h"

namespace game {
namespace {

constexpr TagSet kMovers{"tank_telo", "clovek", "police", "auto", "valec", "tycka"};
/// What lands without a thud.
constexpr TagSet kSoft{"clovek", "police", "maso", "crepina", "hviezda", "strela"};
constexpr double kHeavyMass = 3;
constexpr double kThudSpeed = 9;

bool ignore_each_other(const Contact& contact) {
  const BodyClip* a = find_record(contact.body_a());
  const BodyClip* b = find_record(contact.body_b());
  // It is enough that one of the two lists the other's name. Such a pair neither collides nor
  // leaves marks.
  return a && b && (a->nedotykove_objekty.has(b->meno) || b->nedotykove_objekty.has(a->meno));
}

void note_impact(const Game& game, const Contact& contact, BodyClip& clip) {
  const Body& body = contact.body_a();
  if (!contact.began || !contact.solid || kSoft.has(clip.meno) || body.mass() < kHeavyMass) return;
  if (contact.approach_speed < kThudSpeed) return;
  if (&contact.body_b() == game.dinosaur.cart.get()) {
    // A blow against the dinosaur counts from any direction; elsewhere only a surface sloping less
    // than 60 degrees gives a thud, as the normal's y has to exceed 0.5.
    clip.buch = Buch::buch2;
  } else if (contact.normal.y > 0.5) {
    clip.buch = Buch::buch;
    clip.prach = contact.point;
  }
}

void meet_marker(const Contact& contact, BodyClip& clip, const BodyClip& marker) {
  if (contact.body_a().is_static()) return;
  if (marker.meno == "indexovac" && kMovers.has(clip.meno)) clip.indexovac = marker.indexovac;
  if (marker.meno == "zastavovacka" && clip.bus) clip.zastav_taxi = false;
  // Only the first touch counts, so lying in water does not mark the body again each step. It
  // replaces a thud that `note_impact` has just noted.
  if (marker.meno == "voda" && contact.began) clip.buch = Buch::voda;
}

}  // namespace

bool ContactRules::should_collide(const Contact& contact) {
  if (ignore_each_other(contact)) return false;
  const Body* cart = game_.dinosaur.cart.get();
  if (&contact.body_a() == cart) return footing_.bears(contact);
  // `Footing` reads body b as the floor, so the cart has to be turned into body a.
  if (&contact.body_b() == cart) return footing_.bears(contact.flipped());
  return true;
}

void ContactRules::begin_contacts() { footing_.begin(); }

void ContactRules::touching(const Contact& contact) {
  if (ignore_each_other(contact)) return;
  meet(contact);
  meet(contact.flipped());
}

void ContactRules::end_contacts() { weapons_.end(); }

void ContactRules::meet(const Contact& contact) {
  BodyClip* clip = find_record(contact.body_a());
  if (!clip) return;
  if (clip == &game_.player()) {
    footing_.touch(contact);
  } else {
    note_impact(game_, contact, *clip);
  }
  const BodyClip* other = find_record(contact.body_b());
  // A body without a record can still bear the dinosaur or cause a thud, but is neither marker nor
  // weapon.
  if (!other) return;
  meet_marker(contact, *clip, *other);
  weapons_.touch(contact);
}

}  // namespace game
