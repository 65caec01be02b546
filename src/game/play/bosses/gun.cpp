/*
 * Lets a mounted gun aim, fire and take hits, and throws it off its mount when its life runs out.
 * The name on the record is its state: `step_gun` acts only on "gulomet", so a gun renamed in one
 * frame is left alone from the next.
 */
#include "game/play/bosses/gun.h"

#include "game/level/effects.h"
#include "game/play/bosses/aim.h"
#include "game/play/hurt.h"
#include "game/play/noises.h"
#include "game/play/screen_effects.h"
#include "game/play/shooting.h"
#include "platform/physics/joint.h"

namespace game {
namespace {

// Y grows downward, so this throws things up.
constexpr Vec2 kKick{0, -5};

void aim_and_fire(Game& game, Body& body) {
  BodyClip& gun = record(body);
  Clip& delo = gun.get("delo");
  const Aim aim = take_aim(game, gun, delo, 0);
  if (gun.ruka) {
    delo.set_rotation(aim.beta);
  } else {
    // A fifth of the error each frame slows the gun as it nears the target: 50 degrees off it
    // turns by 10, then 40 off by 8, until `turn_gun` leaves it alone within 5.
    turn_gun(delo, aim, aim.error() / 5);
  }
  if (opens_fire(game, body, aim, {.odds = 40, .range = 20})) delo.goto_and_play(kBurstFrame);
  if (bullet_due(gun, delo, 5)) vystrel(game, body, kBurstBullet);
}

void take_hit(Game& game, const Body& body) {
  reward_hit(game, body);
  crepiny(game, body.position());
  zatras(game, 50, 1);
  crash_metal(game);
}

void break_mount(Body& body) {
  for (const platform::JointPtr& joint : body.joints()) {
    joint->body_a()->set_velocity(kKick);
    joint->body_a()->set_angular_velocity(5);
    joint->body_b()->set_velocity(kKick);
    joint->body_b()->set_angular_velocity(-5);
    joint->destroy();
  }
}

void blow_up(Game& game, Body& body) {
  BodyClip& gun = record(body);
  gun.meno = "kocka";
  break_mount(body);
  Clip& lifebar = gun.get("lifebar");
  game.runtime.tweens.kill(lifebar);
  lifebar.set_visible(false);
  skore(game, body.position() - Vec2{0, 1}, 200);
  vybuch(game, body.position());
  crepiny(game, body.position());
  gun.get("delo").set_rotation(0);
  // Has to follow `break_mount`, which gives the gun, as one end of each joint, a spin of 5 or -5
  // that this replaces.
  body.set_angular_velocity(10);
  body.set_velocity(kKick);

  if (game.scene_frame() != scene::kRingRoad) return;
  gun.meno = "znicit_zab";
  game.level.auto_fbi_znicit = true;
}

}  // namespace

void step_gun(Game& game, Body& body) {
  BodyClip& gun = record(body);
  if (gun.meno != "gulomet" || game.level.restart_vybehnuty) return;

  if (!body.has_joints()) gun.meno = "znicit_zab";
  aim_and_fire(game, body);
  if (update_life_bar(game, gun, 0.5)) take_hit(game, body);
  if (gun.zivot <= 0) blow_up(game, body);
}

}  // namespace game
