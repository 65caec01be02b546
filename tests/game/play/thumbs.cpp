/*
 * Plays an arena by touch: finger 1 drags the left stick and finger 2 the right, each from its own
 * fixed base. Steering, letting go, gaping and snapping only place fingers, and the caller runs
 * the frames. The longer moves join these with frames of their own.
 */
#include "game/play/thumbs.h"

#include <fmt/core.h>

#include <utility>

namespace game {
namespace {

constexpr Vec2 kLeftBase{150, 360};
constexpr Vec2 kRightBase{650, 330};

}  // namespace

void Thumbs::play(const ArenaLevel& level) {
  // Both fingers are lifted first, so a test that plays several levels carries no held stick into
  // the next.
  let_go();
  snap();
  open(level);
  frames(40);
}

void Thumbs::steer(Vec2 offset) {
  // Only the first call after a release presses; later ones drag the same finger.
  if (!std::exchange(steering_, true)) runtime.input.finger_down(1, kLeftBase);
  runtime.input.finger_move(1, kLeftBase + offset);
}

void Thumbs::let_go() {
  steering_ = false;
  runtime.input.finger_up(1, kLeftBase);
}

void Thumbs::gape(double down) {
  runtime.input.finger_down(2, kRightBase);
  runtime.input.finger_move(2, kRightBase + Vec2{0, down});
}

void Thumbs::snap() { runtime.input.finger_up(2, kRightBase); }

void Thumbs::bite(double down) {
  gape(down);
  frames(8);
  snap();
  frames(8);
}

void Thumbs::tap() {
  gape();
  frames(1);
  snap();
}

void Thumbs::run_to(double x) {
  steer(kRight);
  EXPECT_TRUE(frames_until([&] { return cart().position().x > x; }, 600));
  let_go();
  frames(15);
}

std::string marker(std::string_view name, Vec2 at, Vec2 size) {
  return fmt::format(R"({{ "name": "{}", "at": [{}, {}], "size": [{}, {}] }})", name, at.x, at.y,
                     size.x, size.y);
}

std::vector<int> Thumbs::gaps_between_shots(int most) {
  std::vector<int> gaps;
  std::size_t flying = 0;
  int last = -1;
  for (int frame = 0; frame < most; ++frame) {
    frames(1);
    const std::size_t now = bodies("strela").size();
    // The first rise only sets the start: rises at frames 5, 17 and 29 give 12 and 12.
    if (now > flying && last >= 0) gaps.push_back(frame - last);
    if (now > flying) last = frame;
    flying = now;
  }
  return gaps;
}

}  // namespace game
