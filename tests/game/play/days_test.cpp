#include "game/play/thumbs.h"

namespace game {
namespace {

class Days : public Thumbs {};

/// Where a day's way lies past something that stands on the road, a walk takes the dinosaur by.
struct WalkOn {
  int day;
  double from, past;
};

constexpr WalkOn kWalksOn[] = {
    {2, 240, 262},  // the roadworks that stop the bus, before the goal
    {6, 570, 590},  // the barrier that stops the coach, before the ferry's queue
    {6, 660, 676},  // the queue's barrier, before the end wall
};

TEST_F(Days, HoldingRightWalksPastWhatStandsInTheWay) {
  for (const auto& [day, from, past] : kWalksOn) {
    let_go();
    open_day(day);
    frames(40);
    cart().set_position({from, cart().position().y});
    cart().set_velocity({});
    frames(10);
    steer(kRight);
    EXPECT_TRUE(frames_until([&] { return cart().position().x > past; }, 24 * 5))
        << "day " << day << " stops at " << cart().position().x;
  }
}

}  // namespace
}  // namespace game
