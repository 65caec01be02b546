#include <algorithm>

#include "game/play/threat_marks.h"
#include "game/play/thumbs.h"
#include "platform/display/text_field.h"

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

// Day 5's agents: a dinosaur that walks at them is held short of their bus, which stays ahead in
// full view, and the gun's shots reach it from there, never from under its head.
TEST_F(Days, TheAgentsBusStaysInFrontOfADinosaurThatWalksAtIt) {
  open_day(5);
  frames(40);
  cart().set_position({70, cart().position().y});
  frames(10);
  const std::vector<BodyPtr> cars = bodies("auto");
  const auto fbi = std::ranges::find_if(cars, [](const BodyPtr& car) { return record(car).fbi; });
  ASSERT_NE(fbi, cars.end());
  const BodyPtr bus = *fbi;
  const BodyPtr gun = bodies("gulomet").at(0);
  steer(kRight);
  double nearest = INFINITY;
  for (int frame = 0; frame < 24 * 12; ++frame) {
    frames(1);
    nearest = std::min(nearest, bus->position().x - cart().position().x);
  }
  EXPECT_GT(nearest, 12);
  EXPECT_LT(bus->position().x - cart().position().x, 19);
  EXPECT_TRUE(in_view(record(gun)));
  EXPECT_LT(game.dinosaur.zivot, 100);
}

void find_texts(const platform::DisplayObject& object, std::string_view part,
                std::vector<const platform::TextField*>& found) {
  const auto* text = dynamic_cast<const platform::TextField*>(&object);
  if (text && text->text().find(part) != std::string::npos) found.push_back(text);
  for (const auto& child : object.children()) find_texts(*child, part, found);
}

TEST_F(Days, ASignThatSpeaksOfTheTrapdoorStandsByOneOnItsFloor) {
  open_day(4);
  frames(40);
  std::vector<const platform::TextField*> signs;
  find_texts(*game.level.klip, "trapdoor", signs);
  ASSERT_FALSE(signs.empty());
  const double metre = game.camera.mierka;
  for (const platform::TextField* sign : signs) {
    const platform::Rect text = sign->global_bounds();
    const auto by = [&](const BodyPtr& trapdoor) {
      const platform::Rect floor = record(trapdoor).global_bounds();
      const double off =
          std::max({floor.x - text.centre().x, text.centre().x - floor.right(), 0.0});
      const double above = floor.y - text.bottom();
      return off < 3 * metre && above > 0 && above < 5 * metre;
    };
    EXPECT_TRUE(std::ranges::any_of(bodies("schodovy_prepad"), by)) << sign->text();
  }
}

}  // namespace
}  // namespace game
