#include "game/play/bosses/aim.h"

#include "game/play/motion.h"
#include "game/play/shooting.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

/// A gun or a boss is in view, or marked at its edge, this long before its first burst.
constexpr int kFramesToReact = 20;

}  // namespace

Aim take_aim(Game& game, const BodyClip& shooter, const Clip& delo, double drop) {
  // From the gun itself: the helicopter's hangs so far from its origin that it would never hit.
  const Vec2 from = shooter.matrix().apply(delo.position());
  const Vec2 line = Vec2{game.jaw.noha1_x_dino, game.jaw.noha1_y_dino + drop} - from;
  Aim aim{.gamma = delo.rotation() + shooter.rotation(),
          .beta = platform::to_degrees(std::atan2(line.y, line.x))};
  if (aim.beta > 0) aim.beta -= 360;
  if (aim.gamma > 0) aim.gamma = delo.rotation() - shooter.rotation() - 360;
  game.enemies.beta7_zaloha = platform::to_radians(aim.gamma + 90);
  return aim;
}

void turn_gun(Clip& delo, const Aim& aim, double step) {
  if (aim.error() <= Aim::kTolerance) return;
  // Angles that far apart lie on either side of the seam at 0, and it is shorter to cross it.
  const bool clockwise = (aim.gamma < aim.beta) == (aim.error() < 270);
  delo.set_rotation(delo.rotation() + (clockwise ? step : -step));
}

bool opens_fire(Game& game, const Body& shooter, const Aim& aim, Trigger trigger) {
  const bool in_range =
      !game.level.restart_vybehnuty && std::abs(from_dinosaur(game, shooter).x) < trigger.range;
  if (!ready_to_fire(game, shooter, in_range, kFramesToReact)) return false;
  return game.runtime.random.below(trigger.odds) == 0 && aim.on_target() &&
         record(shooter).get("delo.zablesk").frame() == 1 && in_range;
}

}  // namespace game
