/*
 * Decides when a shooter may fire and turns a shot into flare, sound and flying objects. The angle
 * is shared by all shooters, so each must set it just before calling `vystrel`.
 */
#include "game/play/shooting.h"

#include <utility>

#include "game/level/factory.h"
#include "game/model/figure.h"
#include "game/play/screen.h"
#include "game/play/threat_marks.h"

namespace game {
namespace {

struct Shot {
  std::string_view key;
  Snd sound;
  /// Two more pellets leave this far to either side, in radians.
  double spread = 0;
};

constexpr Shot kShots[] = {{"strela01", Snd::vystrel01_snd},
                           {"strela02", Snd::vystrel02_snd},
                           {"strela03", Snd::vystrel03_snd, 0.1},
                           {"strela04", Snd::vystrel04_snd}};

}  // namespace

bool ready_to_fire(Game& game, const Body& shooter, bool in_range, int frames_needed) {
  if (in_range) warn_of(game, shooter);
  int& seen = record(shooter).frames_seen;
  // Counting stops one past the need: for 36 frames, the 37th counted call is the first to be
  // ready, and it stays so.
  if ((in_range || in_view(record(shooter))) && seen <= frames_needed) ++seen;
  return seen > frames_needed;
}

void vystrel(Game& game, const Body& shooter, int kind) {
  BodyClip& clip = record(shooter);
  const bool mounted = !clip.police;
  if (game.level.well_done_vybehlo || (shooter.has_joints() && !mounted)) return;

  Clip& flare = (mounted ? clip.get("delo") : gun_of(clip.get("mc"))).get("zablesk");
  const Vec2 muzzle = zisti_polohu_fyz(game, flare);
  flare.set_visible(true);
  flare.play();
  // Tested after the flare has been lit, so an unknown kind still flashes.
  if (kind < 1 || kind > std::ssize(kShots)) return;

  const Shot& shot = kShots[kind - 1];
  const double angle = game.enemies.beta7_zaloha;
  game.audio.auto_crash1_ch = game.audio.effect(shot.sound);
  objekt(game, muzzle, angle, shot.key);
  if (shot.spread == 0) return;
  // For kind 3 at angle 1.0, the pellets leave at 1.0, 0.9 and 1.1.
  objekt(game, muzzle, angle - shot.spread, shot.key);
  objekt(game, muzzle, angle + shot.spread, shot.key);
}

bool bullet_due(BodyClip& shooter, const Clip& burst, int period) {
  const int frame = burst.frame();
  // The exchange has to come first, so that each frame is remembered even when no bullet is due.
  return std::exchange(shooter.last_burst_frame, frame) != frame && frame % period == 0;
}

}  // namespace game
