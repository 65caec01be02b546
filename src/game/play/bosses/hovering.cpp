/*
 * Keeps a flying boss turned to the dinosaur, upright and near the height in `povodne_y`, by
 * forces and changes of speed, never by setting its position.
 */
#include "game/play/bosses/hovering.h"

#include "game/play/motion.h"
#include "game/play/people/officers.h"

namespace game {
namespace {

void face_dinosaur(BodyClip& boss, double ahead) {
  if (boss.heli2) {
    if (ahead != 0) boss.get("queen").set_scale_x(ahead < 0 ? 1 : -1);
  } else if (!boss.ufo && std::abs(ahead) > 10) {
    boss.get("mc").set_scale_x(ahead < 0 ? -1 : 1);
    boss.get("delo").set_x(ahead < 0 ? 45.4 : -14.4);
  }
}

void hold_height(Game& game, Body& body) {
  const BodyClip& boss = record(body);
  platform::Random& random = game.runtime.random;
  // Y grows downward, so a positive value means too low and earns a lift of random strength. Too
  // high, it keeps 80% of its vertical speed each frame.
  const double sunk = body.position().y - boss.povodne_y;
  if (sunk > 0)
    body.apply_force({0, boss.ufo ? -random.between(120, 135) : -random.between(38, 43)});
  if (sunk < 0) body.set_velocity({body.velocity().x, 0.8 * body.velocity().y});
  if (std::abs(from_dinosaur(game, body).y) < 12) body.apply_force({0, -random.between(60, 65)});
}

/// Else one knock would leave it hanging by its tail for the rest of the fight.
void level_out(Body& body) { body.set_angular_velocity(body.angular_velocity() - body.angle()); }

}  // namespace

void hover(Game& game, Body& body) {
  BodyClip& boss = record(body);
  face_dinosaur(boss, from_dinosaur(game, body).x);
  if (++boss.pocitadlo % 300 == 0 && boss.heli2)
    call_officer(game, "police02_h26_t26_r26_n26_idle");
  hold_height(game, body);
  level_out(body);
}

}  // namespace game
