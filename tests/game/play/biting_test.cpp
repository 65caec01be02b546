/*
 * Plays out what the dinosaur does with its jaw and feet, through the same controls as a player. A
 * test opens an arena with something to bite, steers or bites, runs frames and then looks at what
 * is held, what has been counted and what is drawn. A meal or a car passes through stages, caught,
 * held, then chewed or spat, and the tests check that each counter moves at its own stage and not
 * before. The numbers of frames between the calls give the motions time to finish.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/play/thumbs.h"

namespace game {
namespace {

using Biting = Thumbs;

// The two people differ only in "_statik": this one is held in place, the other may run away.
constexpr std::string_view kStanding = "obj_clovek01_h03_t04_r04_n01_idle_statik";
constexpr std::string_view kLoitering = "obj_clovek01_h03_t04_r04_n01_idle";
// How far ahead of the dinosaur a thing has to be for a bite from standing to catch it.
constexpr double kReach = 5.4;

TEST_F(Biting, OneBiteTakesTheNearestAndCountsWhenChewed) {
  play(
      {.markers = marker(kStanding, {kReach + 1, -1.2}) + "," + marker(kStanding, {kReach, -1.2})});
  bite(kLittleLow);
  EXPECT_TRUE(holding("zradlo"));
  ASSERT_EQ(bodies("clovek").size(), 1U);
  EXPECT_GT(bodies("clovek")[0]->position().x, kReach + 0.5);
  EXPECT_EQ(game.counters.bonus, 500);
  // The points come with the bite, but the meal counts as eaten only when the tap has it chewed.
  EXPECT_EQ(game.counters.pocet_eaten, 0);

  tap();
  EXPECT_EQ(game.hud.eaten->get_text("t").text(), "EATEN 1 : 2");
  frames(45);
  EXPECT_EQ(jaw_clip(game).label(), "start");
}

TEST_F(Biting, ASwallowGulpsAsTheMealGoesAndRunsDownTheNeck) {
  play({.markers = marker(kStanding, {kReach, -1.2})});
  bite(kLittleLow);
  ASSERT_TRUE(holding("zradlo"));
  tap();
  const Clip& jaw = jaw_clip(game);
  const Clip& head = head_clip(game);
  // For each frame until the jaw rests: whether the meal shows, whether the gulp is heard, and
  // which link of the neck bulges.
  std::vector<std::tuple<bool, bool, std::string>> seen;
  // Stops after 100 frames even if the jaw never comes to rest, so a fault ends in a failed test
  // and not in a hang.
  while (jaw.label() != "start" && seen.size() < 100) {
    frames(1);
    std::string lump;
    for (const char* link : {"gulp1", "gulp2", "gulp3"}) {
      // Names are strung together, so two links bulging at once would give a value that matches no
      // single link below.
      if (head.get(link).visible()) lump += link;
    }
    const Clip* meal = jaw.find("zradlo");
    // The meal can vanish in three ways: taken off the jaw, hidden, or faded out.
    seen.emplace_back(meal && meal->visible() && meal->alpha() > 0,
                      std::ranges::count(runtime.mixer.playing(), "hlt_zvuk") > 0, lump);
  }
  const auto gulp = std::ranges::find_if(seen, [](const auto& frame) { return get<1>(frame); });
  ASSERT_NE(gulp, seen.end());
  // The frame before the gulp is looked at next, so there has to be one.
  ASSERT_NE(gulp, seen.begin());
  EXPECT_TRUE(get<0>(*(gulp - 1))) << "the meal is gone before the gulp";
  EXPECT_FALSE(get<0>(*gulp)) << "the meal stays after the gulp";
  std::vector<std::string> lumps;
  for (auto frame = gulp; frame != seen.end(); ++frame) {
    // Frames without a bulge are skipped and repeats are merged, which leaves the order of the
    // links however long each one lasts.
    if (!get<2>(*frame).empty() && (lumps.empty() || lumps.back() != get<2>(*frame))) {
      lumps.push_back(get<2>(*frame));
    }
  }
  EXPECT_THAT(lumps, testing::ElementsAre("gulp3", "gulp2", "gulp1"));
  EXPECT_EQ(get<2>(*gulp), "gulp3");
  EXPECT_TRUE(
      std::ranges::none_of(seen.begin(), gulp, [](const auto& f) { return !get<2>(f).empty(); }));
}

TEST_F(Biting, RunningDownSomeoneWhoFleesCatchesThemEightTimesInTen) {
  int caught = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    play({.markers = marker(kLoitering, {25.0 + attempt, -1.2})});
    const BodyPtr prey = bodies("clovek")[0];
    // A thumb is seldom on time: it lifts anywhere within two and a half metres.
    const double gap = 5.25 + attempt * 0.25;
    const auto within = [&](double metres) {
      return [&, metres] { return prey->position().x - cart().position().x < metres; };
    };
    steer(kRight);
    // The jaw opens well ahead, at 13 metres, and shuts at the gap. If the prey is never reached
    // the limit ends the wait, and the attempt most likely counts as a miss.
    frames_until(within(13), 200);
    gape(kLittleLow);
    frames_until(within(gap), 200);
    snap();
    frames(8);
    caught += holding("zradlo") ? 1 : 0;
  }
  EXPECT_GE(caught, 8);
}

TEST_F(Biting, ACarIsCarriedAndSpatAndWrecksWhatItHits) {
  play({.markers = marker("obj_auto23", {kReach, -1}) + "," + marker("obj_auto01", {19, -1})});
  bite(kLow);
  ASSERT_TRUE(holding("auto"));
  // A car in the jaw is not destroyed yet; that happens when it is spat.
  EXPECT_EQ(game.counters.pocet_destroyed, 0);

  frames(25);
  tap();
  EXPECT_FALSE(holding("auto"));
  EXPECT_EQ(game.counters.pocet_destroyed, 1);
  frames(30);
  // The second one is the car at x = 19, struck by the first in flight.
  EXPECT_EQ(game.counters.pocet_destroyed, 2);
}

// The blast at the snout hid the spat car, and its points stayed over the head while the hit came
// a moment later further on.
TEST_F(Biting, WhatIsThrownIsSeenFlyingOverItsBlastWithItsPointsToWhereItStrikes) {
  play({.markers = marker("obj_auto23", {kReach, -1}) + "," + marker("obj_auto01", {19, -1})});
  bite(kLow);
  ASSERT_TRUE(holding("auto"));
  frames(25);
  tap();
  // These are taken right after the tap, so they are the wreck, blast and points of the spit
  // itself and not those of the later hit.
  const std::vector<BodyPtr> thrown = bodies("vrak");
  const std::vector<BodyPtr> blast = bodies("vybuch");
  const std::vector<BodyPtr> points = bodies("skore");
  ASSERT_THAT(thrown, testing::SizeIs(1));
  ASSERT_FALSE(blast.empty() || points.empty());
  const auto depth = [this](const BodyPtr& body) { return root->index_of(record(body)); };
  EXPECT_GT(depth(thrown[0]), depth(blast.back()));
  // Kept before the frames run; the same pop-up is measured again afterwards, so it must have
  // travelled itself.
  const Vec2 from = points.back()->position();
  frames(30);
  ASSERT_EQ(game.counters.pocet_destroyed, 2);
  EXPECT_GT(points.back()->position().x - from.x, 8);
  // Landed, it lies behind the dinosaur again, as wrecks do.
  EXPECT_LT(depth(thrown[0]), root->index_of(game.player()));
}

TEST_F(Biting, WhatIsTooBigForTheJawIsWreckedOrBrokenOnTheSpot) {
  play({.markers = marker("obj_auto07", {kReach + 2, -2})});
  bite(kLittleLow);
  EXPECT_FALSE(holding("auto"));
  // Never held, and still counted at once.
  EXPECT_EQ(game.counters.pocet_destroyed, 1);

  // A new level, so the counters start afresh and the 100 points are the crate's alone.
  play({.markers = marker("k1_02", {kReach, -1}, {2, 2})});
  bite(kLittleLow);
  EXPECT_TRUE(bodies("krabica").empty());
  EXPECT_EQ(game.counters.bonus, 100);
}

TEST_F(Biting, FeetWreckACarOnlyWhenTheyLandOnIt) {
  play({.markers = marker("obj_auto01", {10, -1})});
  // This brings the dinosaur right up to the car on foot, which must leave it whole. Only the jump
  // that follows wrecks it.
  run_to(9.5);
  EXPECT_EQ(game.counters.pocet_destroyed, 0);
  steer(kUp);
  frames(35);
  EXPECT_EQ(game.counters.pocet_destroyed, 1);
}

TEST_F(Biting, AThrowHurtsAnEnemyOnce) {
  play({.markers = marker("obj_sudok01", {kReach, -1})});
  bite(kLow);
  ASSERT_TRUE(holding("auto"));
  // Picking the barrel up scores nothing.
  EXPECT_EQ(game.counters.bonus, 0);
  frames(25);
  const BodyPtr tank = make("tank01", {28, -2});
  tap();
  frames(20);
  // What one hit leaves. Contact lasts for several of these frames, and a second hit would take it
  // lower.
  EXPECT_EQ(record(tank).zivot, 88);
}

TEST_F(Biting, ASheepFuelsTheBreathWhichBurnsCarsAndPeopleUntilItRunsOut) {
  play({.markers = marker("obj_bomba_060", {kReach, -1})});
  // The body is put back in reach, whatever it did while the level was starting.
  bodies("clovek")[0]->set_position({kReach, -1});
  bite(kLow);
  ASSERT_TRUE(holding("ovecka"));
  tap();
  frames(45);
  EXPECT_EQ(game.counters.pocet_eaten, 0);
  // The key's 060 is the fuel it gives. A sheep is swallowed like a meal, but doesn't count among
  // the eaten.
  ASSERT_EQ(game.fire.horenie_pocet, 60);

  make("auto01", {13, -1});
  const BodyPtr person = make("clovek01_h03_t04_r04_n01_stoj", {11, -1.2});
  person->set_density(0);
  gape(35);
  frames(20);
  // Checked while fuel is left; the 80 frames after that are enough to use up the rest and silence
  // the fire.
  EXPECT_TRUE(game.audio.fire_ch.playing());
  frames(80);
  EXPECT_EQ(game.fire.horenie_pocet, 0);
  EXPECT_FALSE(game.audio.fire_ch.playing());
  EXPECT_FALSE(game.hud.horbar->visible());
  EXPECT_EQ(game.counters.pocet_destroyed, 1);
  EXPECT_TRUE(record(person).zhoreny);
}

TEST_F(Biting, FireAimedIntoTheStreetIsHiddenWhileBuriedAndShownAboveIt) {
  play();
  // Far more than 80 frames can burn, so the breath doesn't stop in the middle.
  game.fire.horenie_pocet = game.fire.horenie_pocet_povodne = 500;
  gape(200);
  // A clip is drawn where its body stood before the frame's step. Low, then ahead.
  std::map<int, double> drawn_at;
  int buried = 0, shown = 0;
  for (int frame = 0; frame < 80; ++frame) {
    // Shutting the jaw and opening it again two frames later changes the aim from the street to
    // straight ahead.
    if (frame == 30) snap();
    if (frame == 32) gape();
    frames(1);
    for (const BodyPtr& particle : bodies("fire")) {
      const BodyClip& clip = record(particle);
      const auto was = drawn_at.find(particle->id());
      // Leaves out particles that are idle, just starting or seen for the first time, and those
      // within 0.2 metres of the surface, where either answer would do.
      if (clip.aktivne && clip.get("mc").frame() > 2 && was != drawn_at.end() &&
          std::abs(was->second) > 0.2) {
        EXPECT_EQ(clip.visible(), was->second < 0) << "at depth " << was->second;
        ++(was->second > 0 ? buried : shown);
      }
      // Stored after the check, so the next frame compares with the place before its own step.
      drawn_at[particle->id()] = particle->position().y;
    }
  }
  // Without these the test would pass even if no particle had ever been checked on one side of the
  // street.
  EXPECT_GT(buried, 0);
  EXPECT_GT(shown, 0);
}

TEST_F(Biting, ABiteClearsWhatTheDinosaurIsPressedAgainst) {
  play({.markers = marker("obj_bedna16", {8, -2.5})});
  steer(kRight);
  frames(40);
  // Pushing alone must not break the crate, or the bite would have nothing to prove.
  ASSERT_EQ(bodies("krabica").size(), 1U);
  bite(0);
  EXPECT_TRUE(bodies("krabica").empty());
}

}  // namespace
}  // namespace game
