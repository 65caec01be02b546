#pragma once

#include "game/play/dinosaur/rig.h"

/// What the test player knows about the dinosaur. It reads the game and never writes to it.
namespace drive {

using game::Body;
using game::BodyClip;
using game::BodyPtr;
using game::Game;
using platform::Rect;
using platform::Vec2;

inline constexpr double kGravity = 20;
inline constexpr Vec2 kHalfBody{1.5, 0.75};

inline int sign(double value) { return value < 0 ? -1 : 1; }
inline int facing(const Game& game) { return game::faces_left(game) ? -1 : 1; }
/// The middle of the underside of its body.
inline Vec2 feet(const Game& game) { return game.dinosaur.cart->position() + Vec2{0, kHalfBody.y}; }
inline Vec2 speed(const Game& game) { return game.dinosaur.cart->velocity(); }
inline bool on_ground(const Game& game) { return game.player().dotyk; }
/// A jump in the very moment of a landing is swallowed by it.
inline bool can_jump(const Game& game) {
  const game::Dinosaur& dinosaur = game.dinosaur;
  return on_ground(game) && !game::state_has(game, "jump") && dinosaur.rychlosty_stara <= 10;
}
inline int now(const Game& game) { return game.counters.casovac; }

/// How far a point is outside a box; negative inside.
inline double gap(Vec2 point, const Rect& box) {
  const Vec2 out{std::abs(point.x - box.centre().x) - box.width / 2,
                 std::abs(point.y - box.centre().y) - box.height / 2};
  return out.x > 0 && out.y > 0 ? out.length() : std::max(out.x, out.y);
}

/// Where a body will be so many frames from now, if it runs or flies on level.
inline Rect bounds_after(const Body& body, double frames) {
  Rect box = body.bounds();
  box.x += body.velocity().x * frames * game::kTimeStep;
  return box;
}

/// Whether the dinosaur's body would bump into it.
inline bool blocks_dinosaur(const Game& game, const Body& body) {
  const platform::Material& material = body.shapes().front()->material();
  const BodyClip& clip = game::record(body);
  return !material.sensor && material.group >= 0 && !clip.nedotykove_objekty.has("tank_telo") &&
         !game.player().nedotykove_objekty.has(clip.meno);
}

}  // namespace drive
