/*
 * Takes a star from hanging on a joint, through a toss into the air, to its place in the counter.
 * `odhodenie` separates the stages: it is set on release, and only a star that has it can be
 * collected.
 */
#include "game/play/stars.h"

#include "game/level/records.h"
#include "game/play/motion.h"
#include "game/play/screen.h"

namespace game {
namespace {

/// A loose star this near to the screen's edge is collected before it gets away.
constexpr double kEdge = 50;

void release(Game& game, Body& body) {
  BodyClip& star = record(body);
  game.audio.auto_crash3_ch = game.audio.effect(Snd::gold2_snd);
  star.goto_and_stop(1);
  star.odhodenie = true;
  stack_above(game, star, &game.player());
  // The sideways 5 also keeps the speed above 1 at the top of the arc, where the star would
  // otherwise be collected in mid-air.
  body.set_velocity({std::copysign(5, from_dinosaur(game, body).x), -15});
}

Vec2 counter_slot(const Game& game) {
  // The first three stars go to x 25, 55 and 85.
  const double x = game.counters.pocet_hviezd * 30 - 5;
  if (game.level.well_done_vybehlo) return {x, -55};
  return {x, game.hud.ciara_boss->visible() ? 64.0 : 45.0};
}

void fly_to_counter(Game& game, Clip& star) {
  platform::Tweens& tweens = game.runtime.tweens;
  const Vec2 slot = counter_slot(game);
  const Vec2 through = star.position() + Vec2{13, -136};
  game.root.add_child(star);
  tweens.to(star, 0.2, {.scale = 8});
  // Starts as the growth ends and finishes at 0.7 seconds, together with the flight.
  tweens.to(star, 0.5, {.scale = 7, .delay = 0.2});
  tweens.to(star, 0.7, {.x = slot.x, .y = slot.y, .rotation = 0, .through = through});
  tweens.to(star.get("podhviezda"), 0, {.frame = 1, .delay = 1});
  tweens.to(star.get("svetlo"), 0.1, {.fade = 0, .delay = 0.5});
  tweens.to(star.get("svetlo"), 0.5, {.scale_y = 0});
}

void collect(Game& game, Body& body) {
  Counters& counters = game.counters;
  BodyClip& star = record(body);
  // Raised before the flight, because `counter_slot` works from the new count. Stars past the
  // third are counted but not kept.
  const int count = ++counters.pocet_hviezd;
  ClipPtr* const kept[] = {&counters.hviezda1, &counters.hviezda2, &counters.hviezda3};
  if (count <= std::ssize(kept)) *kept[count - 1] = shared(star);
  body.destroy();
  fly_to_counter(game, star);
}

}  // namespace

void step_star(Game& game, Body& body) {
  const BodyClip& star = record(body);
  if (star.meno != "hviezda") return;
  if (!star.odhodenie) {
    if (!body.has_joints()) release(game, body);
  } else if (body.velocity().length() < 1 || star.x() < kEdge || star.x() > kScreenWidth - kEdge) {
    collect(game, body);
  }
}

}  // namespace game
