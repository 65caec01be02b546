/*
 * Steering shared by chasers: `turn_chaser` keeps the heading in `smerr` as 1 or -1, and
 * `push_chaser` multiplies its force by it.
 */
#include "game/play/vehicles/chaser.h"

#include <utility>

#include "game/play/motion.h"

namespace game {

void push_chaser(Body& body, double top_speed) {
  if (body.velocity().length() < top_speed) body.apply_force({500 * record(body).smerr, -100});
}

bool turn_chaser(const Game& game, Body& body, double reach) {
  const double ahead = from_dinosaur(game, body).x;
  // Within reach the old heading stands, so a chaser runs on past the dinosaur before it turns.
  if (std::abs(ahead) <= reach) return false;
  BodyClip& clip = record(body);
  const double way = ahead < 0 ? 1 : -1;
  clip.get("mc").set_scale_x(-way);
  return std::exchange(clip.smerr, way) != way;
}

bool brake_at_corpse(const Game& game, Body& body) {
  if (!game.dinosaur.poskodenie_retaze || from_dinosaur(game, body).length() >= 2) return false;
  set_speed_x(body, body.velocity().x / 2);
  return true;
}

}  // namespace game
