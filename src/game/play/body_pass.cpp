#include "game/play/body_pass.h"

#include "game/play/bosses/boss.h"
#include "game/play/bosses/gun.h"
#include "game/play/burning.h"
#include "game/play/dinosaur/fire_breath.h"
#include "game/play/dinosaur/life.h"
#include "game/play/eating.h"
#include "game/play/level_end.h"
#include "game/play/machines/machines.h"
#include "game/play/people/civilians.h"
#include "game/play/people/officers.h"
#include "game/play/stars.h"
#include "game/play/upkeep.h"
#include "game/play/vehicles/truck.h"
#include "game/play/vehicles/vehicles.h"
#include "game/play/wrecking.h"

namespace game {
namespace {

/// A behaviour tests for itself whether a body is its business.
using Behaviour = void (*)(Game&, Body&);

// The order matters: a mark that one behaviour leaves is acted on in the same frame only by those
// below it.
// clang-format off
constexpr Behaviour kBehaviours[] = {
    step_fire_particle,
    push_inside_bounds,
    follow_depth_markers,
    drop_fallen,
    tend_flames,
    step_machine,
    step_vehicle,
    step_civilian,
    step_boss,
    step_gun,
    step_officer,
    step_shot,
    step_trigger,
    remove_marked,
    step_dust,
    step_star,
    shatter_marked,
    blow_mine,
    eat,
    wreck_vehicle,
    break_crate,
    remove_spent_effect,
    end_level,
    mirror_life,
    step_trailer,
    burn,
};
// clang-format on

}  // namespace

void pass_over_bodies(Game& game) {
  for (const BodyPtr& body : game.the_world->bodies()) {
    for (const Behaviour behaviour : kBehaviours) {
      if (!body->alive()) break;
      behaviour(game, *body);
    }
  }
}

}  // namespace game
