/*
 * Gives a new object its first motion, chosen by the text in its draft's name, and more than one
 * rule may apply. What was handed over from the object it replaces, such as a flame or being spat
 * out, comes from the shared game state.
 */
#include "game/level/launch.h"

#include <cmath>

#include "game/model/figure.h"

namespace game {
namespace {

void carry_over_burning(Game& game, Body& body) {
  Clip* burning = record(body).find("horenie");
  if (!game.hand_over.horenie || !burning) return;
  burning->goto_and_stop(burning->total_frames());
  burning->set_visible(true);
  game.runtime.tweens.to(burning->get("mc"), 1, {.scale = 0, .delay = 1});
  body.set_velocity({body.velocity().x, -15});
  // Clearing the flag lets only one object take over the flame.
  game.hand_over.horenie = false;
}

void spit(Game& game, Body& body) {
  platform::Random& random = game.runtime.random;
  const Clip& dinosaur = *game.dinosaur.tgorm;
  const Clip* held = dinosaur.find("hlava.ikNode_2.auto");
  if (!held || !held->visible()) {
    // Without a visible vehicle in the jaws there is no aim to follow, so the wreck just hops up
    // with a random spin.
    body.apply_impulse({0, -random.between(15, 45)});
    body.apply_torque(random.between(-250, 250));
    return;
  }
  const double way = facing(dinosaur);
  const double speed = record(body).kamen ? kItemSpitSpeed : kSpitSpeed;
  const Vec2 aim{std::cos(game.hand_over.beta4), std::sin(game.hand_over.beta4)};
  // The cart's own velocity is boosted too. Facing 1, aiming at angle 0 from a standing cart, a
  // vehicle leaves at 10 * 1.5 = 15 and an item at 22 * 1.5 = 33.
  body.set_velocity((aim * speed * way + game.dinosaur.cart->velocity()) * kSpitBoost);
  body.set_angular_velocity(random.between(20, 40) * way);
}

void crash_jet(Game& game, Body& body) {
  if (!game.dinosaur.cart || !game.player().smer_stihacky) return;
  const double side = *game.player().smer_stihacky;
  body.set_velocity({25 * side, 2});
  if (side <= 0) return;
  Clip& jet = record(body).get("mc");
  flip(jet);
  jet.set_x(-jet.x());
}

}  // namespace

void launch(const Draft& draft, Body& body) {
  Game& game = draft.game;
  if (draft.has("vrak") || draft.key == "auto10") carry_over_burning(game, body);
  if (draft.has("vrak") && game.hand_over.vyplutie) spit(game, body);
  if (draft.has("chlapik")) {
    body.apply_impulse({0, -7});
    body.apply_torque(-130);
  }
  if (draft.has("heli_vrak") || draft.has("ufo_vrak")) body.set_angular_velocity(-2);
  if (draft.has("vrak_stihacka")) crash_jet(game, body);
  // The vector is in the body's own axes, so the rocket flies along its length however it is
  // turned.
  if (draft.has("raketa")) body.set_velocity(body.world_vector({-20, 0}));
}

}  // namespace game
