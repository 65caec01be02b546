/*
 * Breaks a crane part's joints once it has turned more than 0.7 radians, about 40 degrees, from
 * povodny_uhol, and replaces it when it has slowed down.
 */
#include "game/play/machines/crane.h"

#include "game/level/factory.h"
#include "platform/physics/joint.h"

namespace game {
namespace {

/// Destroys every joint that holds a body.
void znic_jointy(Body& body) {
  for (const platform::JointPtr& joint : body.joints()) joint->destroy();
}

}  // namespace

void step_crane_part(Game& game, Body& body) {
  BodyClip& part = record(body);
  if (!part.jointy_znicene && std::abs(body.angle() - part.povodny_uhol) > 0.7) {
    znic_jointy(body);
    part.jointy_znicene = true;
  }
  // Not an else, so a part that breaks loose while slower than 2 is replaced in the same call.
  // Type 3 becomes "zeriav03".
  if (part.jointy_znicene && body.velocity().length() < 2) {
    objekt(game, body.position(), body.angle(), "zeriav0" + std::to_string(part.typ_zeriavu));
    part.meno = "znicit_zab";
  }
}

}  // namespace game
