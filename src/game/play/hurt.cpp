#include "game/play/hurt.h"

namespace game {

using platform::ColourEffect;

void blikni(Game& game, Clip& clip) {
  platform::Tweens& tweens = game.runtime.tweens;
  tweens.to(clip, 0, {.colour = ColourEffect::brightness(1.8)});
  tweens.to(clip, 0, {.colour = ColourEffect{}, .delay = 0.1});
  tweens.to(clip, 0, {.colour = ColourEffect::brightness(1.6), .delay = 0.2});
  tweens.to(clip, 1, {.colour = ColourEffect{}, .delay = 0.3});
}

bool show_life(Game& game, BodyClip& enemy, Clip& lifebar) {
  if (enemy.zivot == enemy.zivot_zaloha) return false;
  if (lifebar.visible() && lifebar.alpha() <= 0.5) return false;
  enemy.zivot_zaloha = enemy.zivot;

  const double share = std::max(enemy.zivot, 0.0) / 100;
  platform::Tweens& tweens = game.runtime.tweens;
  tweens.kill(lifebar);
  lifebar.set_visible(true);
  lifebar.set_alpha(1);
  tweens.to(lifebar, 1, {.fade = 0, .delay = 1});
  tweens.to(lifebar.get("bar"), 0.5, {.scale_x = share});
  game.hud.ciara_boss->get("mc.bar").set_scale_x(share);
  return true;
}

}  // namespace game
