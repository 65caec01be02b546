#include "game/play/machines/holders.h"

#include <utility>

#include "game/play/engine_sound.h"
#include "game/play/motion.h"
#include "game/play/screen.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

constexpr double kLiftReach = 5;
constexpr double kRideHeight = 2;

/// Puts a body where the terrain art shows its holder.
void nastav_platformu(const Game& game, Body& body, const Clip& holder) {
  body.set_transform(zisti_polohu_fyz(game, holder), platform::to_radians(globalRotation(holder)));
}

/// A lift that is already on its way there is left to go on.
void send_lift(Game& game, BodyClip& lift, Clip& holder, bool up, double delay) {
  if (std::exchange(lift.vytah_hore, up) == up) return;
  game.runtime.tweens.to(holder, 5, {.frame = holder.frame_of(up ? "l2" : "l1"), .delay = delay});
}

}  // namespace

void run_lift(Game& game, Body& body) {
  // The terrain art has no place on the screen until it has been drawn.
  if (game.counters.poco == 0) return;
  BodyClip& lift = record(body);
  Clip& holder = game.level.klip->get("drziak");
  nastav_platformu(game, body, holder.get("drziak"));

  const Vec2 offset = from_dinosaur(game, body);
  const bool in_reach = std::abs(offset.x) < kLiftReach;
  if (holder.label() == "l1") {
    if (in_reach && offset.y > 0) send_lift(game, lift, holder, true, 0.5);
  } else if (offset.y < -kLiftReach) {
    send_lift(game, lift, holder, false, 0);
  } else if (!in_reach) {
    send_lift(game, lift, holder, false, 1);
  }

  lift.nedotykove_objekty = lift.vytah_hore ? TagSet{} : TagSet{"tank_telo"};
  if (lift.vytah_hore && in_reach && std::abs(offset.y) < kRideHeight) {
    Body& cart = *game.dinosaur.cart;
    cart.set_transform({cart.position().x, body.position().y - kRideHeight}, 0);
  }
}

void run_platform(Game& game, Body& body) {
  nastav_platformu(game, body, game.level.klip2->get("drziak.drziak.drziak.drziak"));
  const double loudness = loudness_of(game, body, 55, 45);
  set_engine_loudness(game, loudness > 0.7 ? 1 : std::max(loudness, 0.2));
}

}  // namespace game
