/*
 * Compares the reaction force in each joint with the level's limits and destroys the joints above
 * them. The tests run in order: a joint marked jemnost that holds against its own limit can still
 * break by the later ones.
 */
#include "game/play/joint_stress.h"

#include "platform/core/numbers.h"
#include "platform/physics/joint.h"

namespace game {
namespace {

void thud(Game& game) { game.audio.truck_bang1_ch = game.audio.effect(Snd::dopadnutie_snd); }

void drop_dead_dinosaur(Game& game, platform::Joint& joint) {
  if (game.runtime.random.below(3) == 0) thud(game);
  joint.body_b()->apply_torque(1500);
  joint.body_a()->apply_torque(-1500);
  joint.destroy();
}

}  // namespace

void break_joints(Game& game) {
  const Level& level = game.level;
  for (const platform::JointPtr& joint : game.the_world->joints()) {
    const int force = platform::to_int(joint->reaction_force().length());
    const JointRecord* made = joint->data<JointRecord>();
    const bool holds_the_dead = game.dinosaur.zivot < 1 && joint->body_b() == game.dinosaur.cart;
    // With napatie_retaz 3000 and pevnost 50, a joint marked jemnost breaks above 1500, while one
    // whose second body is the dead dinosaur's cart breaks above 100.
    if (made && made->jemnost && force > level.napatie_retaz * made->pevnost / 100) {
      joint->destroy();
      thud(game);
    } else if (holds_the_dead && force > level.napatie_retaz / 30) {
      drop_dead_dinosaur(game, *joint);
    } else if (made && force > level.napatie_max) {
      joint->destroy();
    }
  }
}

}  // namespace game
