#include "desktop/keys_and_mouse.h"
#include "game/arena.h"
#include "game/play/dinosaur/rig.h"

namespace desktop {
namespace {

using platform::Key;

class JumpKey : public game::Arena {
 protected:
  /// On the street, the dinosaur takes off; `after` frames later, still in the air, the jump key
  /// goes down for `held` frames. The take-offs from then on.
  int jumps_after(int after, int held) {
    open();
    raise_curtain();
    frames(30);
    keys.press(Key::kUp);
    frames(3);
    keys.release(Key::kUp);
    frames(after - 3);
    EXPECT_FALSE(game.player().dotyk) << "not in the air";
    keys.press(Key::kUp);
    int jumps = 0;
    for (int frame = 0; frame < 48; ++frame) {
      if (frame == held) keys.release(Key::kUp);
      const bool was_taking_off = game::in_state(game, "start_jump");
      frames(1);
      jumps += !was_taking_off && game::in_state(game, "start_jump");
    }
    keys.release(Key::kUp);
    return jumps;
  }

  KeysAndMouse keys{runtime, [this]() -> game::Game* { return &game; }};
};

// Held in the air, the key jumps as the feet touch; a tap a moment before landing must too, once.
TEST_F(JumpKey, ATapJustBeforeLandingJumpsAsAHoldDoes) {
  for (const int held : {1, 3, 5, 48}) {
    EXPECT_EQ(jumps_after(20, held), 1) << held << " frames";
  }
}

// A tap long before landing is over by then; a hold still jumps.
TEST_F(JumpKey, ATapHighInTheAirIsForgotten) {
  EXPECT_EQ(jumps_after(5, 3), 0);
  EXPECT_EQ(jumps_after(5, 48), 1);
}

// Once the jump is taken the key is the stick again: letting go lets go, which re-arms the jump.
TEST_F(JumpKey, ATapOnTheGroundLetsGoOnceTheJumpIsTaken) {
  open();
  raise_curtain();
  frames(30);
  keys.press(Key::kUp);
  EXPECT_TRUE(game::in_state(game, "start_jump"));
  keys.release(Key::kUp);
  frames(1);
  EXPECT_FALSE(game.controls.press_up);
}

}  // namespace
}  // namespace desktop
