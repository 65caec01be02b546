/*
 * Flies the jet-pack officer by forces and speed changes on his body, and wears down his life
 * until he crashes. The officers' step calls `hurt_flyer` before `fly` when he has been hit. Both
 * work on his record, which remembers his chosen height, whether he has strayed too far and his
 * life from frame to frame.
 */
#include "game/play/people/jet_pack.h"

#include "game/level/effects.h"
#include "game/play/engine_sound.h"
#include "game/play/hurt.h"

namespace game {
namespace {

// The height is chosen once, on the first call, and kept. World y grows downward: with the
// dinosaur's cart at y 30 he gets height 20, and is pushed up whenever his y exceeds 20. Nothing
// here pushes him down.
void hold_height(const Person& flyer) {
  const double y = flyer.body.position().y;
  std::optional<double>& height = flyer.clip.povodna_vyska;
  if (!height) {
    const bool from_the_start = flyer.game.counters.casovac < 5;
    height = from_the_start ? y : flyer.game.dinosaur.cart->position().y - 10;
  }
  if (y > *height) flyer.body.apply_force({0, -120});
}

// The order matters, as later steps overwrite the speed set by earlier ones. Past 20 he is halted
// once, and the flag prevents another halt until he has come within 10. Past 28 he is sent back at
// 13, which the last line already trims to 11.7 in the same frame.
void steer(const Person& flyer, double distance) {
  Body& body = flyer.body;
  BodyClip& clip = flyer.clip;
  body.apply_force({(distance > 15 ? 10.0 : -10.0) * facing(flyer.figure), 0});
  if (distance > 20 && !clip.prilis_daleko) {
    body.set_velocity({});
    clip.prilis_daleko = true;
  }
  if (distance > 28) body.set_velocity({from_dinosaur(flyer.game, body).x > 0 ? -13.0 : 13.0, 0});
  if (flyer.game.scene_frame() == scene::kMotorway && clip.cas_zitia > 100) {
    // The direction is latched at first use, so turning round later doesn't reverse his course.
    if (!clip.smer2) clip.smer2 = facing(flyer.figure);
    set_speed_x(body, 6 * *clip.smer2);
  }
  if (distance < 10) {
    body.set_velocity({body.velocity().x * 0.9, 0});
    clip.prilis_daleko = false;
  }
  if (body.velocity().length() > 10) body.set_velocity(body.velocity() * 0.9);
}

// Speed counts as positive the way he faces. Each pose is started only if it isn't showing, or it
// would restart every frame; at exactly 4 either way the pose is left alone.
void lean(const Person& flyer) {
  const double speed = flyer.body.velocity().x * facing(flyer.figure);
  const bool forward = flyer.shows("lietanie_dopredu");
  const bool backward = flyer.shows("lietanie_dozadu");
  if (speed > 4 && !forward) flyer.play("lietanie_dopredu");
  if (speed < -4 && !backward) flyer.play("lietanie_dozadu");
  if (std::abs(speed) < 4 && forward) flyer.play("lietanie_stred");
  if (std::abs(speed) < 4 && backward) flyer.play("lietanie");
}

void cry_out(const Person& flyer) {
  Game& game = flyer.game;
  reward_hit(game, flyer.body);
  const Snd cry = flyer.random().one_of({Snd::muz01_snd, Snd::muz02_snd, Snd::muz03_snd});
  game.audio.auto_crash1_ch = game.audio.once(cry, game.audio.transform3, 1000);
}

void shoot_down(const Person& flyer) {
  Game& game = flyer.game;
  Clip& propeller = flyer.figure.get("torso.vrtula");
  propeller.goto_and_stop(2);
  propeller.set_visible(false);
  const Vec2 at = flyer.body.position();
  crepiny(game, at);
  crepiny(game, at);
  vybuch(game, at);
  game.audio.auto_crash1_ch = game.audio.effect(Snd::auto_crash1_snd);
  game.audio.truck_idle_ch.stop();
  // Under this name `step_officer` passes him over from the next frame on.
  flyer.clip.meno = "clovek";
  flyer.clip.pilko = false;
  flyer.clip.pilko2 = true;
  // Else he would stand on the ground in his flying pose.
  flyer.clip.spadnuty = true;
}

}  // namespace

void fly(const Person& flyer) {
  hold_height(flyer);
  if (flyer.clip.statickost) return;
  const double distance = vzdialenost(flyer.body, *flyer.game.dinosaur.cart);
  set_engine_loudness(flyer.game, loudness_of(flyer.game, flyer.body, 40, 30));
  steer(flyer, distance);
  lean(flyer);
}

void hurt_flyer(const Person& flyer) {
  BodyClip& clip = flyer.clip;
  // Uses up the hit, so that one hit costs one frame's damage.
  clip.spadnuty.reset();
  // Officers have no life to lose until their first hit.
  if (clip.zivot == 0) clip.zivot = clip.zivot_zaloha = 100;
  // From 100, at 0.3 a time, he lasts 334 damaged frames.
  clip.zivot -= 0.3;
  if (flyer.random().next() < 0.2) {
    flyer.body.apply_force({700.0 * flyer.game.dinosaur.znamienko, -1000});
  }
  if (show_life(flyer.game, clip, flyer.figure.get("lifebar"))) cry_out(flyer);
  if (clip.zivot <= 0) return shoot_down(flyer);
  // `test_for_falls` may have just renamed him for too many hits; while he has life left he stays
  // an officer.
  clip.meno = "police";
}

}  // namespace game
