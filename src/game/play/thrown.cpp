#include "game/play/thrown.h"

#include "game/level/records.h"
#include "game/play/contacts/weapons.h"

namespace game {
namespace {

/// Where the score shows: as high over the throw as over the snout that threw it.
constexpr Vec2 kScoreAbove{0, -1};

bool flying(const Body& thrown) {
  return thrown.alive() && record(thrown).smrt && thrown.velocity().length() >= kDeadlySpeed;
}

void lay_down(Game& game, const Body& thrown) {
  if (thrown.alive()) stack_below(game, record(thrown), &game.player());
}

}  // namespace

void launch(Game& game, const BodyPtr& thrown, const BodyPtr& score) {
  if (!thrown) return;
  // One throw at a time flies over the rest: one still in the air goes back among the wrecks.
  if (const BodyPtr earlier = game.jaw.thrown.lock()) lay_down(game, *earlier);
  stack_below(game, record(thrown), &hud_floor(game.hud));
  game.jaw.thrown = thrown;
  game.jaw.thrown_score = score;
}

void follow_throw(Game& game) {
  const BodyPtr thrown = game.jaw.thrown.lock();
  if (!thrown) return;
  if (!flying(*thrown)) {
    lay_down(game, *thrown);
    game.jaw.thrown.reset();
    return;
  }
  const BodyPtr score = game.jaw.thrown_score.lock();
  if (score && score->alive()) score->set_position(thrown->position() + kScoreAbove);
}

}  // namespace game
