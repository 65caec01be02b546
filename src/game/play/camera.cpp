/*
 * Settles the zoom, then shifts the world so that the dinosaur stands at the anchor, give or take
 * the look lean and the shake. The zoom has to come first, as the margin at the level's bounds and
 * the offset are worked out from it.
 */
#include "game/play/camera.h"

#include "game/play/dinosaur/rig.h"
#include "game/play/screen.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::to_int;

// Where the dinosaur's feet are on the screen, all else being at rest.
constexpr Vec2 kAnchor{400, 384};

// Out while running, in while standing or eating.
void zoom_freely(Game& game) {
  double& mierka = game.camera.mierka;
  const double speed = game.dinosaur.rychlost;
  const bool eating = jaw_clip(game).frame() > jaw_frame::kCatch;
  // Speeds between 5 and 10 normally leave the zoom alone, so it does not waver. Both steps can
  // apply in one frame: running with the left bound in view nets -0.1.
  if (speed > 10 && mierka > 22 && !game.level.restart_vybehnuty && !eating) mierka -= 0.4;
  const bool left_bound_shows = record(game.level.hranica_lava).x() > 0;
  if ((speed <= 5 || eating || left_bound_shows) && mierka < 27) mierka += 0.3;
}

void zoom_toward(double zone, double& mierka) {
  // Near the zone's value the two steps cancel out. For a zone of 20, a zoom of 25 falls by 0.3 a
  // frame until it is below 21 and then rests.
  if (zone > mierka - 1) mierka += 0.3;
  if (zone < mierka) mierka -= 0.3;
}

}  // namespace

Vec2 look_lean(const Game& game, Vec2 look_target) {
  const int across = to_int((std::clamp(look_target.x, 0.0, kScreenWidth) - 400) * -0.2);
  int down = to_int((std::clamp(look_target.y, 0.0, kScreenHeight) - 300) * -0.4);
  // Looking up leans less than looking down: a target at y 200 gives 40, cut to 16, while one at y
  // 400 gives the full -40, or -80 when "sputany".
  if (down > 0) down = to_int(down * 0.4);
  if (down < 0 && in_state(game, "sputany")) down *= 2;
  return {static_cast<double>(across), static_cast<double>(down)};
}

void centruj(Game& game) {
  Camera& camera = game.camera;
  if (const double zone = game.player().mierka; zone != 0) {
    zoom_toward(zone, camera.mierka);
  } else {
    zoom_freely(game);
  }
  camera.vzdalko = 14 + camera.mierka / 20;

  const Vec2 at = game.dinosaur.cart->position();
  const double low = game.level.hranica_lava_x + camera.vzdalko;
  const double high = game.level.hranica_prava_x - camera.vzdalko;
  // Near a bound the view stops following, and the dinosaur leaves the anchor instead.
  const Vec2 followed{at.x > high ? high : std::max(at.x, low), at.y};
  const Vec2 offset = kAnchor + look_lean(game, {game.controls.mouseX2, game.controls.mouseY2}) -
                      followed * camera.mierka + camera.zemetras->position() +
                      camera.zemetras2.offset;
  if (at.x != low && at.x != high) camera.debug_sprite.x = offset.x;
  camera.debug_sprite.y = offset.y;
}

}  // namespace game
