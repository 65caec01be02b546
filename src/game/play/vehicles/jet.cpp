/*
 * Flies a boss that sweeps to and fro past the dinosaur at the height where it was first stepped.
 * fly_jet runs the frame: it holds the height, pushes the jet on, fires, turns and, last, updates
 * the life bar and checks for defeat. Turning begins a new pass, which clears raketa_vypustena so
 * that fire_rocket may fire again.
 */
#include "game/play/vehicles/jet.h"

#include "game/level/effects.h"
#include "game/level/factory.h"
#include "game/play/hurt.h"
#include "game/play/motion.h"
#include "game/play/people/officers.h"
#include "game/play/vehicles/chaser.h"
#include "game/play/wrecking.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

// y grows downward, so a greater y means too low, and the force of -220 lifts. The first call
// takes the current height as the one to keep.
void hold_height(Body& body) {
  std::optional<double>& height = record(body).povodna_vyska;
  if (!height) height = body.position().y;
  if (body.position().y > *height) {
    body.apply_force({0, -220});
  } else {
    // Undamped, each dip would be deeper than the last, until it scraped along the ground.
    body.set_velocity({body.velocity().x, 0.8 * body.velocity().y});
  }
}

void fire_rocket(Game& game, Body& body) {
  BodyClip& jet = record(body);
  if (jet.raketa_vypustena || game.level.restart_vybehnuty) return;
  if (std::abs(from_dinosaur(game, body).x) >= 25) return;
  objekt(game, body.position(), jet.smerr < 0 ? 0 : platform::kPi, "raketa");
  jet.raketa_vypustena = true;
}

void begin_pass(Game& game, Body& body) {
  body.set_velocity({});
  record(body).raketa_vypustena = false;
  Audio& audio = game.audio;
  for (const double start_ms : {0, 100, 200}) {
    // Each start overwrites the channel, so just the third can be reached through it later.
    audio.truck_idle_ch = audio.once(Snd::stihacka_snd, audio.transform3, start_ms);
  }
}

void shoot_down(Game& game, Body& body) {
  skore(game, body.position() - Vec2{0, 1}, 1500);
  game.hand_over.statickost = false;
  game.player().smer_stihacky = record(body).smerr;
  replace_by_wreck(game, body, "vrak_stihacka");
  if (game.scene_frame() == scene::kAirfield) game.player().meno = "next_level";
}

}  // namespace

void fly_jet(Game& game, Body& body) {
  BodyClip& jet = record(body);
  hold_height(body);
  brake_at_corpse(game, body);
  push_chaser(body, 20);
  fire_rocket(game, body);
  if (turn_chaser(game, body, 100)) begin_pass(game, body);
  // Every 300th frame, which is 12.5 seconds at 24 frames a second.
  if (++jet.pocitadlo % 300 == 0) call_officer(game, "police01_h23_t23_r23_n23_idle");
  if (update_life_bar(game, jet)) blink_boss(game, jet);
  if (jet.zivot <= 0) shoot_down(game, body);
}

}  // namespace game
