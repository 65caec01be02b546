/*
 * Shows that something was hurt, by blinking its clip and by bringing its life bar and the boss
 * bar up to date. zivot_zaloha holds the life last dealt with, and a difference from zivot is what
 * makes a bar appear.
 */
#include "game/play/hurt.h"

#include "game/level/effects.h"
#include "game/play/boss_bar.h"

namespace game {

using platform::ColourEffect;

// Bright at once, plain at 0.1 seconds, bright again at 0.2, then fading back over a second from
// 0.3.
void blikni(Game& game, Clip& clip) {
  platform::Tweens& tweens = game.runtime.tweens;
  tweens.to(clip, 0, {.colour = ColourEffect::brightness(1.8)});
  tweens.to(clip, 0, {.colour = ColourEffect{}, .delay = 0.1});
  tweens.to(clip, 0, {.colour = ColourEffect::brightness(1.6), .delay = 0.2});
  tweens.to(clip, 1, {.colour = ColourEffect{}, .delay = 0.3});
}

bool show_life(Game& game, BodyClip& enemy, Clip& lifebar, double fade_seconds) {
  if (enemy.zivot == enemy.zivot_zaloha) return false;
  if (lifebar.visible() && lifebar.alpha() <= 0.5) return false;
  enemy.zivot_zaloha = enemy.zivot;

  // A life of 45 gives 0.45, and an overkill of -20 gives an empty bar, not a mirrored one.
  const double share = std::max(enemy.zivot, 0.0) / 100;
  platform::Tweens& tweens = game.runtime.tweens;
  // The fade of an earlier hit would otherwise go on and hide the bar again.
  tweens.kill(lifebar);
  lifebar.set_visible(true);
  lifebar.set_alpha(1);
  tweens.to(lifebar, fade_seconds, {.fade = 0, .delay = fade_seconds});
  tweens.to(lifebar.get("bar"), 0.5, {.scale_x = share});
  show_on_boss_bar(game, enemy);
  return true;
}

bool update_life_bar(Game& game, BodyClip& enemy, double fade_seconds) {
  Clip& lifebar = enemy.get("lifebar");
  // Turned against the enemy's own rotation, so the bar stays level.
  lifebar.set_rotation(-enemy.rotation());
  const bool shown = show_life(game, enemy, lifebar, fade_seconds);
  enemy.zivot_zaloha = enemy.zivot;
  // A last hit that the fading bar doesn't show must still empty the boss bar.
  if (enemy.zivot <= 0) show_on_boss_bar(game, enemy);
  return shown;
}

void blink_boss(Game& game, BodyClip& enemy) {
  blikni(game, *game.hud.ciara_boss);
  blikni(game, enemy);
}

void reward_hit(Game& game, const Body& enemy) {
  blink_boss(game, record(enemy));
  // The blink comes with each hit, but the score only while pocet_skore is 0.
  if (game.counters.pocet_skore == 0) skore(game, enemy.position() - Vec2{0, 1}, 200);
}

}  // namespace game
