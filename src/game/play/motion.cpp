/*
 * Limits how far a body tilts: an ordinary one is set back to its limit at once, while one marked
 * valec is only steered by its spin.
 */
#include "game/play/motion.h"

#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::kPi;

void hold_wheelie(Body& bike, double angle) {
  const BodyClip& clip = record(bike);
  const double highest = clip.valec_daleko ? kPi / 4 : kPi / 2;
  const double lowest = clip.valec_daleko ? 0 : kPi / 5;
  const double spin = clip.valec_daleko ? 5 : 7;
  // With smerr -1 and valec_daleko unset, an angle above 1.57 gets spin -7, one below 0.63 gets 7,
  // and between them the spin is left alone.
  if (angle > -highest * clip.smerr) bike.set_angular_velocity(-spin);
  if (angle < -lowest * clip.smerr) bike.set_angular_velocity(spin);
}

}  // namespace

void vyvazuj(Body& body) {
  const BodyClip& clip = record(body);
  // Drops full turns, so 6.5 radians counts as about 0.22.
  const double angle = std::remainder(body.angle(), 2 * kPi);
  if (clip.valec) return hold_wheelie(body, angle);

  double limit = clip.meno == "auto" ? kPi / 4 : kPi / 7;
  if (clip.dotyk_schody) limit = 0;
  if (std::abs(angle) <= limit) return;
  body.set_angle(std::copysign(limit, angle));
  body.set_angular_velocity(std::copysign(0.5, -angle));
}

}  // namespace game
