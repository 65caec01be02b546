#include <algorithm>

#include "desktop/keys_and_mouse.h"
#include "game/arena.h"
#include "game/play/dinosaur/rig.h"

namespace desktop {
namespace {

class Throwables : public game::Arena {
 protected:
  bool armed() const {
    const platform::Clip* area = root->find("ovladanie.drago");
    return area && area->parent()->visible() && area->listeners().has(platform::event::kTouchBegin);
  }

  KeysAndMouse keys{runtime, [this]() -> game::Game* { return armed() ? &game : nullptr; }};
};

// Day 5 holds a dinosaur that walks at the agents' bus behind a barrier at 100 m, in the gun's
// range. What it is to throw at the gun must lie where a click takes it on the way there or from
// the barrier.
TEST_F(Throwables, DayFivesThingsToThrowAtTheGunAreTakenByAClickOnTheWayToIt) {
  constexpr double kWayFrom = 80, kHeldAt = 95, kBusLedge = 118;
  int taken = 0;
  for (int nth = 0;; ++nth) {
    open_day(5);
    frames(40);
    std::vector<game::BodyPtr> near;
    for (const game::BodyPtr& body : bodies("auto")) {
      const double x = body->position().x;
      if (x > kWayFrom + 6 && x < kBusLedge && !game::record(body).fbi) near.push_back(body);
    }
    if (nth == 0) {
      ASSERT_GE(near.size(), 3u) << "things to throw at the gun";
    }
    if (nth >= static_cast<int>(near.size())) break;
    const game::BodyPtr thing = near[nth];
    game::Body& cart = *game.dinosaur.cart;
    cart.set_position({std::clamp(thing->position().x - 8, kWayFrom, kHeldAt), cart.position().y});
    cart.set_velocity({});
    frames(30);
    const game::Vec2 spot = game::record(thing).global_bounds().centre();
    keys.mouse_down(spot);
    frames(2);
    keys.mouse_up(spot);
    const bool held =
        frames_until([&] { return game::jaw_holds(game::jaw_clip(game), "auto"); }, 72);
    EXPECT_TRUE(held) << "the one at " << thing->position().x << " m";
    taken += held;
  }
  EXPECT_GE(taken, 3);
}

}  // namespace
}  // namespace desktop
