#include "game/play/dinosaur/fire_breath.h"

#include "game/level/records.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/screen.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

using platform::kPi;

/// A look target nearer to the mouth than this, in pixels, gives no direction.
constexpr double kNearestTarget = 50;
/// Metres above a particle where the search for the terrain's surface begins.
constexpr double kSurfaceSearch = 30;

/// Whether the terrain's surface lies above the point: it is buried.
bool under_the_terrain(const Game& game, Vec2 point) {
  const platform::Body& terrain = *game.the_world->ground();
  const auto terrain_only = [&](const platform::Shape& shape) {
    return shape.body().id() == terrain.id();
  };
  const Vec2 above = point - Vec2{0, kSurfaceSearch};
  // Terrain edges stop a ray from one side only, and outlines run either way round.
  const platform::World& world = *game.the_world;
  return world.ray_cast(above, point, terrain_only) || world.ray_cast(point, above, terrain_only);
}

void start_breath(Game& game) {
  game.audio.fire_ch = game.audio.loop(Snd::fire_snd, game.audio.transform2, 999);
  Clip& hold = game.hud.horbar->get("hold");
  if (game.scene_frame() == game.session.level1_frame && hold.alpha() == 1) {
    game.runtime.tweens.to(hold, 1, {.fade = 0, .delay = 0.5});
  }
}

/// A particle flies down its own y axis, hence the quarter turn.
double breath_angle(const Game& game, const Clip& jaw) {
  const Vec2 target{game.controls.mouseX2, game.controls.mouseY2};
  const Vec2 mouth = jaw.get("huba").global_position();
  const Vec2 aim = target - mouth;
  const bool behind = faces_left(game) ? aim.x > 0 : aim.x < 0;
  if (!behind && vzdialenost2(target, mouth) >= kNearestTarget)
    return std::atan2(aim.y, aim.x) - kPi / 2;
  const double along_jaw = platform::to_radians(jaw.rotation());
  return (faces_left(game) ? kPi - along_jaw : along_jaw) - kPi / 2;
}

void show_fuel(Game& game) {
  const double share = 1.0 * game.fire.horenie_pocet / game.fire.horenie_pocet_povodne;
  game.hud.horbar->get("mc.bar").set_scale_x(share);
}

void burn_fuel(Game& game, Clip& jaw) {
  --game.fire.horenie_pocet;
  show_fuel(game);
  if (game.fire.horenie_pocet > 0) return;
  Clip& horbar = *game.hud.horbar;
  game.runtime.tweens.to(horbar, 0.5,
                         {.scale_x = 0, .then = [&horbar] { horbar.set_visible(false); }});
  jaw.goto_and_stop(jaw_frame::kRoar);
}

void emit(Game& game, const Clip& jaw, Body& particle) {
  particle.set_transform(zisti_polohu_fyz(game, jaw.get("huba")), breath_angle(game, jaw));
  BodyClip& clip = record(particle);
  clip.set_alpha(1);
  clip.set_visible(!under_the_terrain(game, particle.position()));
  clip.aktivne = true;
  clip.rychlost_x = std::abs(game.dinosaur.cart->velocity().x);
  clip.get("mc").goto_and_play(1);
  stack_below(game, clip, &game.player());
}

}  // namespace

void breathe_fire(Game& game) {
  Fire& fire = game.fire;
  Clip& jaw = jaw_clip(game);
  if (jaw.label() != "fire" || fire.horenie_pocet <= 0) return game.audio.fire_ch.stop();
  if (!game.audio.fire_ch.playing()) start_breath(game);

  if (fire.cislo_fire >= std::ssize(fire.pool)) {
    fire.cislo_fire = 0;
    return;
  }
  emit(game, jaw, *fire.pool[fire.cislo_fire++]);
  burn_fuel(game, jaw);
}

void step_fire_particle(Game& game, Body& body) {
  BodyClip& clip = record(body);
  if (clip.meno != "fire") return;
  if (!clip.aktivne) {
    body.set_transform(fire_parking(clip.poradove_cislo), 0);
    return body.set_velocity({});
  }
  const int age = clip.get("mc").frame();
  const double reach_the_jet = game.scene_frame() == scene::kAirfield ? 12 : 0;
  body.set_velocity(body.world_vector({0, 8 + 1.3 * age + clip.rychlost_x + reach_the_jet}));
  if (age > 5 && !na_ploche(clip, 20)) clip.aktivne = false;
  // A breath aimed low goes on through the ground, unseen there.
  clip.set_visible(!under_the_terrain(game, body.position()));
}

void refuel(Game& game) {
  game.fire.horenie_pocet = game.fire.horenie_pocet_povodne;
  show_fuel(game);
  Clip& horbar = *game.hud.horbar;
  horbar.set_scale_x(0);
  horbar.set_visible(true);
  game.runtime.tweens.to(horbar, 0.3, {.scale_x = 1});
}

}  // namespace game
