/*
 * Drives a level frame by frame in a fixed order: the dinosaur's reflexes and jaw, its death, the
 * bodies, the stride, the camera, the drawing and then the physics step. What the step does to
 * contacts and speeds is therefore answered in the next frame. Most parts share their state
 * through the Game and don't call each other, so moving a call changes which frame's values it
 * reads.
 */
#include "game/play/frame_loop.h"

#include "game/play/body_pass.h"
#include "game/play/boss_bar.h"
#include "game/play/camera.h"
#include "game/play/dinosaur/bite.h"
#include "game/play/dinosaur/fire_breath.h"
#include "game/play/dinosaur/head.h"
#include "game/play/dinosaur/life.h"
#include "game/play/dinosaur/stance.h"
#include "game/play/dinosaur/stride.h"
#include "game/play/dinosaur/turning.h"
#include "game/play/joint_stress.h"
#include "game/play/people/officers.h"
#include "game/play/screen_effects.h"
#include "game/play/targets_left.h"
#include "game/play/threat_marks.h"
#include "game/play/thrown.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

constexpr int kAdvertPreloadFrame = 144;
constexpr int kSolverIterations = 7;

// Tested for equality, so the hook is called once, as the count reaches 144.
void count_frame(Game& game) {
  if (++game.counters.casovac == kAdvertPreloadFrame) game.hooks.nacitaj_nejaku_reklamu();
}

void write_day(Game& game) {
  if (!game.hud.day->on_stage() || !game.hud.day->find("den")) return;
  game.hud.day->get_text("den.mc").set_text(std::to_string(game.session.levelka));
}

void animate_dinosaur(Game& game) {
  show_pain(game);
  breathe_fire(game);
  roar(game);
  step_and_land(game);
  aim_head(game);
  place_probes(game);
  work_jaw(game);
  // The aim is counted before turn_round reads it, and turn_head follows so that it sees the new
  // facing.
  count_aim_side(game);
  limit_head_angle(game);
  turn_round(game);
  turn_head(game);
}

void sample_speed(Dinosaur& dinosaur) {
  const Vec2 velocity = dinosaur.cart->velocity();
  dinosaur.rychlost = velocity.length();
  // The sideways speed loses its sign, while the vertical one keeps it for telling a rise from a
  // fall.
  dinosaur.rychlostx = std::abs(velocity.x);
  dinosaur.rychlosty = velocity.y;
}

bool turns_with_body(const Game& game, const BodyClip& clip) {
  // People stay upright whatever their body does, unless their clip shows a sheep.
  if (clip.meno == "clovek") return clip.get("mc").label() == "ovecka";
  return !clip.nerotuj && clip.meno != "police" && &clip != &game.player();
}

}  // namespace

void draw_bodies(Game& game) {
  const Camera& camera = game.camera;
  for (const BodyPtr& body : game.the_world->bodies()) {
    BodyClip& clip = record(body);
    clip.set_position(body->position() * camera.mierka + camera.debug_sprite);
    // initwidth is the scale at a mierka of 100, so at 50 the clip is drawn half as wide.
    clip.set_scale_x(clip.initwidth * camera.mierka / 100);
    clip.set_scale_y(clip.initheight * camera.mierka / 100);
    if (turns_with_body(game, clip)) clip.set_rotation(platform::to_degrees(body->angle()));
  }
}

void on_enter_frame(Game& game) {
  if (!game.dinosaur.cart) return;
  // The helpers in rig.h dereference tgorm, so it is fetched before anything below uses them.
  game.dinosaur.tgorm = shared(game.player().get("gorm"));
  count_frame(game);
  keep_jaw_open(game);
  progress_shake(game);
  hold_in_place(game);
  write_day(game);
  send_reinforcements(game);
  animate_dinosaur(game);
  if (game.session.pocitanie) game.timers.cas.start();
  die(game);
  break_joints(game);
  pass_over_bodies(game);
  pass_boss_bar_on(game);
  follow_throw(game);
  stride(game);
  centruj(game);
  point_to_targets_left(game);
  // After the stride and before the step, so the next frame reads the speeds that went into the
  // step.
  sample_speed(game.dinosaur);
  ++game.counters.poco;
  draw_bodies(game);
  mark_threats(game);
  game.the_world->step(kTimeStep, kSolverIterations);
}

}  // namespace game
