/*
 * Plays short fights against one boss or gun at a time and checks its place, rate of fire and
 * death. A scene starts from a string of markers given to play; frames and frames_until then
 * advance the game, and the checks read the bodies, records and clips it has changed. Damage is
 * dealt by writing zivot straight into a record, so at least one frame must run before the outcome
 * can be checked. The trailing comma of the zoom zone lets a boss be appended to it in the same
 * marker list.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/play/enemy_markers.h"
#include "game/play/screen.h"
#include "game/play/thumbs.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using Bosses = Thumbs;

const std::string kZoomZone = marker("mierkotvorca1_016", {50, -10}, {300, 30}) + ",";

TEST_F(Bosses, EachKeepsItsPlaceInViewHurtsFromEitherSideAndLeavesAWreckThatWins) {
  for (const double x : {25, -25}) {
    // The five markers have different keys, yet all their bodies are looked up as "transporter"
    // below.
    for (const std::string& boss :
         {transporter(x), marker("obj_tank01", {x, -1.8}), marker("obj_heli01", {x, -14}),
          marker("obj_heli02", {x, -14}), marker("obj_ufo01", {x, -14})}) {
      SCOPED_TRACE(boss);
      play({.markers = kZoomZone + boss, .day = 7});
      const BodyPtr body = bodies("transporter")[0];
      EXPECT_TRUE(frames_until([&] { return game.dinosaur.zivot < 100; }, 600));
      // The saucer's bolts would end the day before its wreck can.
      game.player().zivot = 100'000;
      // Walking at the boss for 12 frames disturbs the distance; the 50 frames of standing still
      // give it time to find its place again.
      steer(x > 0 ? kRight : kLeft);
      frames(12);
      let_go();
      frames(50);
      // Up is negative, so a flyer has to hover between -16 and -12 and a ground boss has to stay
      // between -4 and 0.
      EXPECT_NEAR(body->position().y, record(body).heli ? -14 : -2, 2);
      const double gap = std::abs(body->position().x - cart().position().x);
      EXPECT_LT(gap, record(body).heli ? 35 : 21);
      EXPECT_TRUE(na_ploche(record(body), 0));

      record(body).zivot = 0;
      frames(3);
      EXPECT_THAT(bodies("vrak"), SizeIs(1));
      EXPECT_TRUE(game.level.well_done_vybehlo);
    }
  }
}

// A dead gun keeps its body: the same handle is read after the kill, now renamed to "kocka", free
// of its pins and with its life bar hidden, all within one frame.
TEST_F(Bosses, EachGunHurtsAndBreaksOffItsMount) {
  for (const std::string_view key : {"obj_gulomet01", "obj_gulomet02", "obj_gulomet03"}) {
    SCOPED_TRACE(key);
    play({.markers = pinned_gun(key, {16, -2})});
    const BodyPtr gun = bodies("gulomet")[0];
    EXPECT_TRUE(frames_until([&] { return game.dinosaur.zivot < 100; }, 300));
    record(gun).zivot = 0;
    frames(1);
    EXPECT_EQ(record(gun).meno.text(), "kocka");
    EXPECT_FALSE(gun->has_joints());
    EXPECT_FALSE(record(gun).get("lifebar").visible());
  }
}

TEST_F(Bosses, AGunTornOffInMidBurstGoesWithoutScore) {
  play({.markers = pinned_gun("obj_gulomet01", {16, -2})});
  const BodyPtr gun = bodies("gulomet")[0];
  // The gun has to be firing when its pins go, so the test waits for the fourth frame of its clip.
  // Its zivot is left alone: losing the joints is what removes it.
  ASSERT_TRUE(frames_until([&] { return record(gun).get("delo").frame() == 4; }, 300));
  for (const platform::JointPtr& joint : gun->joints()) joint->destroy();
  frames(1);
  EXPECT_FALSE(gun->alive());
  EXPECT_EQ(game.counters.bonus, 0);
}

TEST_F(Bosses, FireAtTheirOwnOddsWithNoReloadBetweenVolleys) {
  const struct {
    std::string boss;
    int odds;
  } cases[] = {{marker("obj_tank01", {16, -1.8}), 80},
               {transporter(16), 80},
               {marker("obj_heli01", {25, -14}), 40},
               {marker("obj_heli02", {25, -14}), 40},
               {marker("obj_ufo01", {25, -14}), 40}};
  for (const auto& [boss, odds] : cases) {
    SCOPED_TRACE(boss);
    play({.markers = kZoomZone + boss, .day = 7});
    game.player().zivot = 100'000;
    const Clip& delo = record(bodies("transporter")[0]).get("delo");
    // A volley begins when the gun or its flare leaves its first frame: a shell, or a burst.
    std::vector<int> starts;
    // Remembers the previous frame's state, so that a volley lasting many frames is counted once,
    // at the frame where it begins.
    bool busy = false;
    for (int frame = 0; frame < 7200; ++frame) {
      frames(1);
      const bool now = delo.frame() > 1 || delo.get("zablesk").frame() > 1;
      if (now && !busy) starts.push_back(frame);
      busy = now;
    }
    // Asks for half the expected number of volleys: at odds of 80 that is 7200 / 160 = 45. It also
    // keeps the divisor below from being zero.
    ASSERT_GE(starts.size(), 7200U / (2 * odds));
    // Averages the gaps between starts, one fewer than the starts: 10, 90 and 170 give (170 - 10)
    // / 2 = 80.
    const double mean = (starts.back() - starts.front()) / double(starts.size() - 1);
    // One roll in `odds` frames once the gun is still again: the burst and the flare take less
    // than a second, and nothing else waits between volleys.
    EXPECT_GT(mean, 0.75 * odds);
    // With odds of 80 the mean has to lie between 60 and 104, with odds of 40 between 30 and 64.
    EXPECT_LT(mean, odds + 24);
  }
}

TEST_F(Bosses, ABurstHasOneBulletToEveryThirdFrame) {
  play({.markers = transporter(18)});
  const Clip& delo = record(bodies("transporter")[0]).get("delo");
  // Waits for a gun at rest with no bullets in the air, so that the counts below belong to a
  // single burst.
  ASSERT_TRUE(frames_until([&] { return delo.frame() == 1 && bodies("strela").empty(); }, 600));
  ASSERT_TRUE(frames_until([&] { return delo.frame() == 3; }, 600));
  frames(2);
  EXPECT_THAT(bodies("strela"), SizeIs(1));
  frames(2);
  EXPECT_THAT(bodies("strela"), SizeIs(2));
}

TEST_F(Bosses, ALastHitKillsEvenWhileTheBarFades) {
  for (const std::string& enemy :
       {marker("obj_auto19", {60, -1.2}), marker("obj_stihacka01", {-90, -14}),
        marker("obj_tank01", {40, -1.8}), pinned_gun("obj_gulomet01", {40, -2})}) {
    SCOPED_TRACE(enemy);
    play({.markers = enemy});
    std::vector<BodyPtr> all = game.the_world->bodies();
    // The iterator points into the local list, which therefore has to outlive this statement. Each
    // scene must contain a body with ubytok set, as the result is dereferenced at once.
    const BodyPtr body =
        *std::ranges::find_if(all, [](auto& b) { return record(b).ubytok.has_value(); });
    const Tag alive = record(body).meno;
    const Clip& lifebar = record(body).get("lifebar");
    // Half of 100, which the bar has to show as a scale of 0.5.
    record(body).zivot = 50;
    ASSERT_TRUE(frames_until([&] { return lifebar.visible() && lifebar.alpha() < 0.5; }, 60));
    EXPECT_EQ(game.hud.ciara_boss->get("mc.bar").scale_x(), 0.5);
    record(body).zivot = 0;
    frames(1);
    // Dying renames the body, whatever the enemy turns into, so a changed meno serves for all four
    // kinds.
    EXPECT_NE(record(body).meno, alive);
  }
}

TEST_F(Bosses, AKnockedHelicopterLevelsOut) {
  play({.markers = marker("obj_heli01", {32, -14})});
  const BodyPtr helicopter = bodies("transporter")[0];
  helicopter->set_angle(0.4);
  frames(48);
  EXPECT_NEAR(helicopter->angle(), 0, 0.05);
}

TEST_F(Bosses, TheSecondHelicopterCallsOfficersFromAlternateSides) {
  play({.markers = marker("obj_heli02", {32, -14})});
  for (const double side : {-1, 1}) {
    EXPECT_THAT(bodies("police"), IsEmpty());
    ASSERT_TRUE(frames_until([&] { return !bodies("police").empty(); }, 300));
    EXPECT_NEAR(bodies("police")[0]->position().x - cart().position().x, 40 * side, 1);
    // Clears the street for the next round, which begins by expecting no officer; the first comes
    // 40 to the left, the second 40 to the right.
    remove_body(*bodies("police")[0]);
  }
}

}  // namespace
}  // namespace game
