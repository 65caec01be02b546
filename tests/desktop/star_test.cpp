/*
 * Parks the dinosaur's cart short of a star, clicks the star's centre, then checks that the jaw
 * closes on an "auto" body and that the star leaves its place. The input gets the game only while
 * the touch area listens under a visible parent, so the day is opened and run for some frames
 * before the click.
 */
#include "desktop/keys_and_mouse.h"
#include "game/arena.h"
#include "game/play/dinosaur/rig.h"

namespace desktop {
namespace {

class Stars : public game::Arena {
 protected:
  bool armed() const {
    const platform::Clip* area = root->find("ovladanie.drago");
    return area && area->parent()->visible() && area->listeners().has(platform::event::kTouchBegin);
  }

  KeysAndMouse keys{runtime, [this]() -> game::Game* { return armed() ? &game : nullptr; }};
};

// A player clicks on the star itself, not on what it is pinned to.
TEST_F(Stars, AClickOnTheStarOfDayThreesPhoneBoxTakesTheBoxAndSetsTheStarFree) {
  for (const double from : {6.0, 8.0, 10.0}) {
    open_day(3);
    frames(40);
    game::Body& cart = *game.dinosaur.cart;
    // Puts the cart at 98, 96, then 94 m, at its current height.
    cart.set_position({104 - from, cart.position().y});
    cart.set_velocity({});
    frames(30);
    game::BodyPtr star;
    for (const game::BodyPtr& body : bodies("hviezda")) {
      if (std::abs(body->position().x - 104) < 1) star = body;
    }
    ASSERT_NE(star, nullptr);
    const game::Vec2 spot = game::record(star).global_bounds().centre();
    keys.mouse_down(spot);
    frames(2);
    keys.mouse_up(spot);
    EXPECT_TRUE(frames_until([&] { return game::jaw_holds(game::jaw_clip(game), "auto"); }, 48))
        << from << " m short of it";
    frames(24);
    // Offsets on both axes from (104, -2.1) are summed: a star at (104.3, -1.5) gives 0.3 + 0.6 =
    // 0.9, which still counts as not freed.
    EXPECT_GT(std::abs(star->position().x - 104) + std::abs(star->position().y + 2.1), 1)
        << from << " m short of it";
  }
}

}  // namespace
}  // namespace desktop
