#include "game/play/machines/gates.h"

#include "game/play/motion.h"

namespace game {
namespace {

/// The opening distance that marks a barrier as one of those that hold the crane.
constexpr int kCraneBarrier = 7;

}  // namespace

void switch_trapdoor(const Game& game, const Body& body) {
  const Vec2 offset = from_dinosaur(game, body);
  const double before = body.angle() == 0 ? offset.x : -offset.x;
  record(body).zapnuty = before <= 7 || offset.y < 0;
}

bool barrier_opens(const Game& game, const Body& body) {
  const int vzd = record(body).vzd;
  const Vec2 offset = from_dinosaur(game, body);
  const bool near = offset.length() < vzd;
  if (game.scene_frame() == scene::kDepot) return near && std::abs(offset.y) < 4;
  return near || (vzd == kCraneBarrier && game.player().spusti_padanie_zeriavu);
}

}  // namespace game
