/*
 * Converts between screen pixels and world metres, and answers where clips stand and whether they
 * show.
 */
#include "game/play/screen.h"

namespace game {

using platform::DisplayObject;

// With the sprite at -100 and a scale of 20, screen x 300 is (300 + 100) / 20 = 20 m. The scale
// must not be 0.
double fyz_x(const Game& game, double screen_x) {
  return (screen_x - game.camera.debug_sprite.x) / game.camera.mierka;
}

double fyz_y(const Game& game, double screen_y) {
  return (screen_y - game.camera.debug_sprite.y) / game.camera.mierka;
}

Vec2 zisti_polohu_fyz(const Game& game, const DisplayObject& clip) {
  const Vec2 point = clip.global_position();
  return {fyz_x(game, point.x), fyz_y(game, point.y)};
}

double global_x(const DisplayObject& clip) { return clip.global_position().x; }

double global_y(const DisplayObject& clip) { return clip.global_position().y; }

// The topmost ancestor counts as 0, so its own rotation is left out.
double globalRotation(const DisplayObject& clip) {
  return clip.parent() ? clip.rotation() + globalRotation(*clip.parent()) : 0;
}

bool na_ploche(const DisplayObject& clip, int margin) {
  const Vec2 border{static_cast<double>(margin), static_cast<double>(margin)};
  return clip.bounds().meets(
      platform::Rect::between(-border, Vec2{kScreenWidth, kScreenHeight} + border));
}

}  // namespace game
