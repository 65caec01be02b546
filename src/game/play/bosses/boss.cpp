/*
 * Runs a frame of the bosses that share the name "transporter" and differ by flags on their
 * records, which choose the gun's behaviour, the speed and the wreck. `step_boss` first aims and
 * fires, then sets the speed and takes hits, and puts a wreck in place of a boss without life.
 */
#include "game/play/bosses/boss.h"

#include "game/play/bosses/aim.h"
#include "game/play/bosses/hovering.h"
#include "game/play/engine_sound.h"
#include "game/play/hurt.h"
#include "game/play/motion.h"
#include "game/play/shooting.h"
#include "game/play/wrecking.h"

namespace game {
namespace {

void sound_engine(Game& game, const Body& body) {
  const bool far_off = from_dinosaur(game, body).length() > 55;
  set_engine_loudness(game, far_off ? 0.1 : loudness_of(game, body, 55, 20));
}

/// The tank's gun sits on the side of the turret that it points to.
void swing_turret(BodyClip& tank, Clip& delo) {
  const bool points_right = std::abs(delo.rotation()) < 90;
  delo.set_x(points_right ? 3.75 : -8.75);
  tank.get("hlava").set_scale_x(points_right ? -1 : 1);
}

void aim_and_fire(Game& game, Body& body, Clip& delo) {
  BodyClip& boss = record(body);
  const Aim aim = take_aim(game, boss, delo, 30);
  turn_gun(delo, aim, boss.tank || boss.heli ? 2.5 : 4);
  if (boss.tank) swing_turret(boss, delo);
  if (boss.ufo) body.set_angle(0);

  if (opens_fire(game, body, aim, {.odds = boss.heli ? 40 : 80, .range = 30})) {
    // The tank's shell leaves at once. The others only start the gun's animation here, and their
    // bullets leave in the frames that `bullet_due` picks.
    if (boss.tank) {
      vystrel(game, body, kShell);
    } else {
      delo.goto_and_play(boss.ufo ? delo.total_frames() - 1 : kBurstFrame);
    }
  }
  if (!bullet_due(boss, delo, 3)) return;
  vystrel(game, body, kBurstBullet);
  if (boss.ufo) vystrel(game, body, kShell);
}

// Beyond twice `nearest` the boss closes in, within `nearest` it backs off, and in between its
// speed is left as it is. A helicopter 40 metres off gets 4.8 toward the dinosaur, one at 10
// metres gets 4.8 away from it.
void keep_distance(const Game& game, Body& body) {
  const bool hovers = record(body).heli;
  const double speed = hovers ? 4.8 : 18;
  const double nearest = hovers ? 17 : 10;
  const double ahead = from_dinosaur(game, body).x;
  const double away = std::copysign(speed, ahead);
  if (std::abs(ahead) > 2 * nearest) set_speed_x(body, -away);
  if (std::abs(ahead) < nearest && ahead != 0) set_speed_x(body, away);
}

std::string_view wreck_of(const BodyClip& boss) {
  // `hover` runs only with `heli` set yet tests `ufo` and `heli2`, so these can come on top of it
  // and have to be asked for first.
  if (boss.ufo) return "ufo_vrak";
  if (boss.heli2) return "heli_vrak2";
  if (boss.heli) return "heli_vrak";
  return boss.tank ? "tank_vrak" : "transporter_vrak";
}

}  // namespace

void step_boss(Game& game, Body& body) {
  BodyClip& boss = record(body);
  if (boss.meno != "transporter") return;

  sound_engine(game, body);
  if (Clip* delo = boss.find("delo")) aim_and_fire(game, body, *delo);
  keep_distance(game, body);
  if (update_life_bar(game, boss)) reward_hit(game, body);
  if (boss.zivot <= 0) replace_by_wreck(game, body, wreck_of(boss));
  if (boss.heli) hover(game, body);
  vyvazuj(body);
}

}  // namespace game
