#pragma once

#include "game/model/game.h"

namespace game {

/// Sets the velocity across and leaves the body falling or rising as it was.
inline void set_speed_x(Body& body, double speed) { body.set_velocity({speed, body.velocity().y}); }

/// From the dinosaur to a body, in metres.
inline Vec2 from_dinosaur(const Game& game, const Body& body) {
  return body.position() - game.dinosaur.cart->position();
}

/// Keeps a body from tipping over, and the motorbike on its back wheel.
void vyvazuj(Body& body);

}  // namespace game
