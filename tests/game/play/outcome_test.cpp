#include <cmath>

#include "game/model/hud.h"
#include "game/play/failure.h"
#include "game/play/screen.h"
#include "game/play/thumbs.h"

namespace game {
namespace {

class Outcome : public Thumbs {
 protected:
  void play_with_one_to_eat() {
    play({.markers = marker("obj_clovek01_h03_t04_r04_n01_idle_statik", {5.4, -1.2}),
          .counters = R"("eaten")"});
  }
  void go_to_goal() {
    cart().set_position({280, -0.8});
    frames(3);
  }
  void shoot_dinosaur(std::string_view key) {
    make(key, {0, -12}, 3.14159);
    frames(8);
  }
};

TEST_F(Outcome, TheGoalSendsBackOnceAndThenWinsAsSoonAsTheCountIsMet) {
  play_with_one_to_eat();
  go_to_goal();
  EXPECT_FALSE(game.level.well_done_vybehlo);
  EXPECT_TRUE(game.hud.helper->get("eat_them_all").visible());
  EXPECT_FALSE(game.hud.helper->get("destroy_all_cars").visible());
  EXPECT_FALSE(game.hud.threats->get("target").visible()) << "over the hint, that says it";

  // One too many, as after an uncounted officer.
  game.counters.pocet_eaten = 2;
  frames(2);
  EXPECT_TRUE(game.level.well_done_vybehlo);
}

TEST_F(Outcome, TheLastMouthfulCountsAtTheGoalAndTheWinIsTalliedAndKept) {
  play_with_one_to_eat();
  bite(kLittleLow);
  go_to_goal();
  ASSERT_TRUE(game.level.well_done_vybehlo);
  const int expected = 500 + (game.session.sekunda + 99) / 100 * 100;

  frames(80);
  EXPECT_EQ(game.hud.well_done->position(), (Vec2{76, 105}));
  EXPECT_EQ(game.so9.get_int(store_key::skore(10)), expected);
  EXPECT_EQ(game.so9.get_int(store_key::kLevelikPosledny), 11);
}

// Once its goal has been touched, a boss day looks at the jaws every frame, wherever the dinosaur
// is. One short, the one being chewed makes up the last, though it was counted as the chewing
// began; two short, it counts once.
TEST_F(Outcome, OneShortTheOneInTheJawsWinsABossDayThoughCountedAlready) {
  const std::string person = "obj_clovek01_h03_t04_r04_n01_idle_statik";
  for (const int eaten_before : {0, 1}) {
    play({.markers = marker(person, {5.4, -1.2}) + "," + marker(person, {-40, -1.2}) + "," +
                     marker(person, {-50, -1.2}),
          .day = 6,
          .counters = R"("eaten")"});
    go_to_goal();
    ASSERT_FALSE(game.level.well_done_vybehlo);
    cart().set_position({0, -0.8});
    frames(3);
    game.counters.pocet_eaten = eaten_before;
    bite(kLittleLow);
    ASSERT_TRUE(holding("zradlo"));
    tap();
    frames(30);
    const bool one_short = eaten_before == 1;
    EXPECT_EQ(game.counters.pocet_eaten, one_short ? 3 : 1) << eaten_before;
    EXPECT_EQ(game.level.well_done_vybehlo, one_short) << eaten_before;
  }
}

TEST_F(Outcome, TheWayToTheGoalPointsWhereTheGoalIsEachTime) {
  play();
  const Clip& arrow = game.hud.helper->get("sipka_prava");
  const Clip& go = game.hud.helper->get("go");
  // Past the goal, then back before it: a hint turned once must turn back.
  for (const auto& [x, rotation] : {std::pair{290.0, -180.0}, std::pair{0.0, 0.0}}) {
    cart().set_position({x, -0.8});
    show_way_to_goal(game);
    EXPECT_EQ(arrow.rotation(), rotation) << x;
    EXPECT_EQ(arrow.x() > 0, rotation == 0) << x;
    EXPECT_EQ(go.x() > 0, rotation == 0) << x;
  }
}

TEST_F(Outcome, NearTheGoalWithCarsLeftTheScreenSaysHowManyAndPointsToTheNearest) {
  // A kiosk breaks like a car but is no target; the car behind is nearer than the one ahead.
  play({.markers = marker("obj_auto01", {236, -1}) + "," + marker("obj_auto23", {330, -1}) + "," +
                   marker("obj_auto10", {285, -1}),
        .counters = R"("destroyed")"});
  const Clip& pointer = game.hud.threats->get("target");
  const platform::TextField& left = game.hud.threats->get_text("left");
  frames(3);
  EXPECT_FALSE(pointer.visible()) << "far from the goal";

  cart().set_position({272, -0.8});
  frames(3);
  ASSERT_TRUE(pointer.visible());
  EXPECT_EQ(left.text(), "2 MORE TO WRECK");
  EXPECT_LT(pointer.x(), 100) << "at the left edge, toward the car behind";
  EXPECT_NEAR(std::abs(pointer.get("arrow").rotation()), 180, 30);

  game.counters.pocet_destroyed = game.counters.pocet_aut;
  frames(1);
  EXPECT_FALSE(pointer.visible()) << "nothing left";
}

TEST_F(Outcome, NearTheGoalTheCountOfPeopleLeftShowsOnlyOnTheGoalsOwnFloor) {
  // Riding up under the goal, storeys below it, the day is not nearly done; at the foot of the end
  // wall, with an empty floor above, it is.
  const std::string person = "obj_clovek01_h03_t04_r04_n01_idle_statik";
  const std::string people = marker(person, {200, -1.2}) + "," + marker(person, {210, -1.2}) + "," +
                             marker(person, {220, -1.2});
  play(
      {.markers = people + R"(, { "chain": [[262, -24], [290, -24]] })", .counters = R"("eaten")"});
  const Clip& pointer = game.hud.threats->get("target");
  for (const auto& [y, shows] : {std::pair{-24.8, false}, {-0.8, true}, {-24.8, false}}) {
    cart().set_position({272, y});
    frames(3);
    EXPECT_EQ(pointer.visible(), shows) << "standing at " << y;
    if (shows) {
      EXPECT_EQ(game.hud.threats->get_text("left").text(), "3 MORE TO EAT");
    }
  }
}

TEST_F(Outcome, AtAGateThatWantsMoreEatenOrWithFewLeftTheScreenPointsToTheNearestPerson) {
  const std::string person = "obj_clovek01_h03_t04_r04_n01_idle_statik";
  // A sheep nearer than anyone: it doesn't count.
  const std::string people = marker("obj_clovek01_h07_t05_r05_n05_ovecka", {8, -1.2}) + "," +
                             marker(person, {-30, -1.2}) + "," + marker(person, {60, -1.2}) + "," +
                             marker(person, {70, -1.2}) + "," + marker(person, {80, -1.2});
  const std::string gate = "," + marker("zachytka1_002", {15, -4}, {1.2, 8});
  struct Case {
    std::string_view where;
    bool at_gate;
    int eaten;
    /// More to eat than the markers make, as after officers that count.
    int more = 0;
    /// One more stands in reach, and hangs from the jaws.
    bool bitten = false;
    std::string_view says;
    int day = 10;
  };
  const Case kCases[] = {
      {"at a gate that wants two", true, 0, 0, false, "2 MORE TO EAT"},
      {"at a gate that wants two, with one in the jaws", true, 0, 0, true, ""},
      {"at a gate that has opened, four left", true, 2, 2, false, ""},
      {"with two left in all", false, 2, 0, false, "2 MORE TO EAT"},
      {"with two left, one of them in the jaws", false, 3, 0, true, ""},
      {"far from the end, with four left", false, 0, 0, false, ""},
      {"on a boss day won by eating them all, two left", false, 2, 0, false, "2 MORE TO EAT", 6},
      {"on a day won by eating its boss alone", false, 2, 0, false, "", 5},
  };
  for (const Case& test : kCases) {
    const std::string in_reach = test.bitten ? "," + marker(person, {5.4, -1.2}) : "";
    play({.markers = people + in_reach + (test.at_gate ? gate : ""),
          .day = test.day,
          .counters = R"("eaten")"});
    game.counters.pocet_eaten = test.eaten;
    game.counters.pocet_ludi += test.more;
    if (test.bitten) bite(kLittleLow);
    frames(3);
    const Clip& pointer = game.hud.threats->get("target");
    EXPECT_EQ(pointer.visible(), !test.says.empty()) << test.where;
    if (test.says.empty()) continue;
    EXPECT_EQ(game.hud.threats->get_text("left").text(), test.says) << test.where;
    EXPECT_LT(pointer.x(), 100) << test.where << ": at the left edge, toward the one behind";
  }
}

// On the coast road the last to eat may be the coach, wrecked for its driver.
TEST_F(Outcome, ThePointerToThoseLeftFindsTheFleeingBusToo) {
  play({.markers = marker("obj_auto20", {40, -2}) + "," +
                   marker("obj_clovek01_h03_t04_r04_n01_idle_statik", {-60, -1.2}),
        .day = 6,
        .counters = R"("eaten")"});
  ASSERT_EQ(game.counters.pocet_ludi, 2);
  frames(3);
  const Clip& pointer = game.hud.threats->get("target");
  ASSERT_TRUE(pointer.visible());
  EXPECT_EQ(game.hud.threats->get_text("left").text(), "2 MORE TO EAT");
  EXPECT_GT(pointer.x(), 100) << "toward the bus ahead, the nearer";
}

// Over the failed screen it would say what is left of a day that is over, beside its buttons.
TEST_F(Outcome, ThePointerToThoseLeftGoesWithTheFailedScreen) {
  const std::string person = "obj_clovek01_h03_t04_r04_n01_idle_statik";
  play({.markers = marker(person, {-30, -1.2}) + "," + marker(person, {60, -1.2}),
        .counters = R"("eaten")"});
  frames(3);
  const Clip& pointer = game.hud.threats->get("target");
  ASSERT_TRUE(pointer.visible());
  ukaz_failed(game, "food_escaped");
  frames(3);
  EXPECT_FALSE(pointer.visible());
  EXPECT_FALSE(game.hud.threats->get_text("left").visible());
}

TEST_F(Outcome, ShotsTakeLifeAndHalfAsMuchAgainOnLateDays) {
  for (const auto& [day, life] : {std::pair{10, 92}, std::pair{13, 88}}) {
    play({.day = day});
    shoot_dinosaur("strela01");
    EXPECT_EQ(game.dinosaur.zivot, life);
    EXPECT_TRUE(bodies("strela").empty());
  }
}

TEST_F(Outcome, SpikesHurtTwiceASecond) {
  play();
  record(make("kuzel01", {0, -1.5})).meno = "ostne";
  frames(20);
  EXPECT_EQ(game.dinosaur.zivot, 90);
}

TEST_F(Outcome, AMineKillsAndTheDeadCannotWin) {
  play({.markers = marker("mina1", {8, -0.5}) + "," + marker("obj_auto01", {60, -1})});
  platform::TextField& score = *game.hud.text_bonus;
  score.set_visible(true);  // as after a first score
  steer(kRight);
  ASSERT_TRUE(reaches("sleep", 60));
  EXPECT_EQ(game.hud.failed->label(), "you_died");
  // The death's fade of the score must not bring it back over the failed screen.
  for (int frame = 0; frame < 30; ++frame, frames(1)) ASSERT_FALSE(score.visible()) << frame;
  EXPECT_EQ(game.hud.ciara->get("mc.bar").scale_x(), 0);
  EXPECT_FALSE(game.timers.cas.running());

  game.counters.pocet_destroyed = 1;
  go_to_goal();
  EXPECT_FALSE(game.level.well_done_vybehlo);
}

TEST_F(Outcome, AStarFliesToTheCounterWhenWhatHeldItBreaks) {
  play({.markers = marker("k1_02", {5.4, -1}, {2, 2}) + "," + marker("obj_hviezda01", {5.4, -2}) +
                   "," + marker("klb2_", {5.4, -1.8})});
  EXPECT_EQ(game.counters.pocet_hviezd, 0);
  bite(kLittleLow);
  ASSERT_TRUE(frames_until([&] { return game.counters.pocet_hviezd == 1; }, 200));
  frames(24);
  EXPECT_EQ(game.counters.hviezda1->position(), (Vec2{25, 45}));
}

TEST_F(Outcome, AWreckedPoliceCarCountsItsDriverAndLeavesNoEffectBehind) {
  play();
  record(make("auto14", {12, -1})).meno = "auto_znicit";
  frames(130);
  EXPECT_EQ(game.counters.pocet_eaten, game.counters.pocet_ludi);
  EXPECT_EQ(game.counters.pocet_crepin, 0);
  EXPECT_EQ(game.counters.pocet_skore, 0);
  EXPECT_TRUE(bodies("vybuch").empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The art that marks each day's goal, walked up to from the left. Boss days are won where the
/// boss falls, and have none.
struct GoalMark {
  int day;
  std::string_view art;
};

constexpr GoalMark kGoalMarks[] = {
    {1, "signpost"}, {2, "goal_flag"}, {3, "goal_flag"}, {9, "goal_flag"}, {11, "goal_flag"}};

/// Of the clips of that class, the one nearest the stage's x.
const Clip* nearest_of_class(const Clip& under, std::string_view name, double x,
                             const Clip* best = nullptr) {
  for (const auto& child : under.children()) {
    const auto* clip = dynamic_cast<const Clip*>(child.get());
    if (!clip) continue;
    const auto off = [x](const Clip& one) { return std::abs(one.global_position().x - x); };
    if (clip->class_name() == name && (!best || off(*clip) < off(*best))) best = clip;
    best = nearest_of_class(*clip, name, x, best);
  }
  return best;
}

TEST_F(Outcome, EachDayIsWonAsTheSnoutReachesTheMarkOfItsGoal) {
  for (const auto& [day, art] : kGoalMarks) {
    let_go();
    open_day(day);
    frames(40);
    const Camera& camera = game.camera;
    const Clip* mark =
        nearest_of_class(*root, art, game.level.cielik_x * camera.mierka + camera.debug_sprite.x);
    ASSERT_NE(mark, nullptr) << "day " << day;
    const Vec2 at{fyz_x(game, mark->global_position().x), fyz_y(game, mark->global_position().y)};
    game.counters.pocet_eaten = game.counters.pocet_ludi;
    game.counters.pocet_destroyed = game.counters.pocet_aut;
    cart().set_position(at - Vec2{12, 1});
    cart().set_velocity({});
    frames(10);
    steer(kRight);
    ASSERT_TRUE(frames_until([&] { return game.level.well_done_vybehlo; }, 120)) << "day " << day;
    const double snout = fyz_x(game, jaw_clip(game).get("huba").global_position().x);
    EXPECT_NEAR(snout, at.x, 1) << "day " << day;
  }
}

}  // namespace
}  // namespace game
