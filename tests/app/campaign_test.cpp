#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "game/play/dinosaur/rig.h"
#include "platform/core/error.h"
#include "support/temp_dir.h"

namespace drive {
namespace {

using nlohmann::json;

/// Five minutes, the most that any day may take.
constexpr int kDayFrames = 24 * 300;

/// The whole app with a fresh store.
class Sitting {
 public:
  explicit Sitting(std::uint64_t seed, int day = 0)
      : driver_(log_, {.app_dir = "assets", .data_dir = folder_.path(), .seed = seed}) {
    if (day > 0) driver_.start_level(day);
  }
  ~Sitting() { EXPECT_EQ(log_.script_errors(), 0); }

  json ask(const std::string& command) { return json::parse(driver_.answer(command)); }
  json play(std::string_view verb = "autoplay") {
    return ask(fmt::format("{} {}", verb, kDayFrames));
  }

  void tap(const game::Clip& button) {
    const auto [x, y] = button.global_bounds().centre();
    for (const auto verb : {"down", "up"}) ask(fmt::format("{} 0 {} {}", verb, x, y));
  }
  void tap(std::string_view path) { tap(game().root.get(path)); }

  game::Game& game() { return driver_.app().game_root()->game(); }

 private:
  test_support::TempDir folder_;
  platform::Log log_{[](std::string_view) {}};
  Driver driver_;
};

class Day : public testing::TestWithParam<int> {};

TEST_P(Day, IsWonByTouchesOnThreeSeeds) {
  for (const int seed : {1, 2, 3}) {
    const json end = Sitting(seed, GetParam()).play();
    EXPECT_EQ(end["well_done_vybehlo"], true) << "seed " << seed << ": " << end;
  }
}

TEST_P(Day, GivesUpAllThreeStars) {
  int most = 0;
  for (int seed = 1; seed <= 5 && most < 3; ++seed) {
    Sitting sitting(seed, GetParam());
    sitting.play("collect");
    // The last star may still be bouncing.
    most = std::max(most, sitting.ask("frames 120")["pocet_hviezd"].get<int>());
  }
  EXPECT_EQ(most, 3);
}

TEST_P(Day, IsNotWonByStandingStillOrByHoldingRight) {
  EXPECT_EQ(Sitting(1, GetParam()).ask("frames 1500")["well_done_vybehlo"], false);

  Sitting runner(1, GetParam());
  for (const auto command : {"frames 30", "down 0 100 380", "move 0 150 380"}) runner.ask(command);
  ASSERT_TRUE(runner.game().controls.press_right);
  EXPECT_EQ(runner.ask("frames 1500")["well_done_vybehlo"], false);
}

INSTANTIATE_TEST_SUITE_P(Campaign, Day, testing::Range(1, game::kLevelCount + 1),
                         testing::PrintToStringParamName());

class BossDay : public testing::TestWithParam<int> {};

TEST_P(BossDay, IsLostByStandingStillWithinReach) {
  Sitting sitting(1, GetParam());
  const game::Game& game = sitting.game();
  const auto any_boss = [&game](const auto& test) {
    return std::ranges::any_of(game.the_world->bodies(), [&](const game::BodyPtr& body) {
      const game::BodyClip& clip = game::record(body);
      return (clip.pilko || (clip.ubytok && clip.meno != "gulomet")) && test(*body, clip);
    });
  };
  const auto near = [&game](const game::Body& body, const game::BodyClip&) {
    return game::vzdialenost(body, *game.dinosaur.cart) < 25;
  };
  const auto hurt = [](const game::Body&, const game::BodyClip& clip) {
    return clip.zivot > 0 && clip.zivot < 100;
  };
  for (int frame = 0; frame < kDayFrames && !any_boss(near) && !any_boss(hurt); ++frame) {
    sitting.ask("autoplay 1");
  }
  // The test player may have begun the fight from somewhere safe.
  for (const auto command : {"down 0 100 380", "move 0 150 380"}) sitting.ask(command);
  for (int frame = 0; frame < 240 && !any_boss(near); ++frame) sitting.ask("frames 1");
  sitting.ask("up 0 150 380");
  ASSERT_TRUE(any_boss(near));
  const json end = sitting.ask(fmt::format("frames {}", kDayFrames));
  EXPECT_EQ(end["restart_vybehnuty"], true) << end;
  EXPECT_LE(end["zivot"], 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, BossDay, testing::Values(5, 7, 8, 12, 13, 14, 15, 16),
                         testing::PrintToStringParamName());

/// Days with a tank, a helicopter or the saucer: each fires from 30 m, whether seen or not.
class GunshipDay : public testing::TestWithParam<int> {};

TEST_P(GunshipDay, HurtsTheDinosaurThatStandsWithItsBackToIt) {
  Sitting sitting(1, GetParam());
  const game::Game& game = sitting.game();
  const auto gunship = [&game]() -> const game::Body* {
    for (const game::BodyPtr& body : game.the_world->bodies()) {
      const game::BodyClip& clip = game::record(body);
      if (clip.meno == "transporter" && (clip.tank || clip.heli)) return body.get();
    }
    return nullptr;
  };
  const auto near = [&] {
    return gunship() && game::vzdialenost(*gunship(), *game.dinosaur.cart) < 25;
  };
  const auto hit = [&] { return gunship() && game::record(*gunship()).zivot < 100; };
  for (int frame = 0; frame < kDayFrames && !near() && !hit(); ++frame) sitting.ask("autoplay 1");
  // The test player may fight it from beyond its range: walk the rest of the way.
  const bool ahead = gunship() && gunship()->position().x > game.dinosaur.cart->position().x;
  const std::string_view toward = ahead ? "d" : "a";
  sitting.ask(fmt::format("key {} down", toward));
  for (int frame = 0; frame < 240 && !near(); ++frame) sitting.ask("frames 1");
  sitting.ask(fmt::format("key {} up", toward));
  ASSERT_TRUE(near());

  // A minute with its back to the boss, turning away again whenever the fight turns it round.
  double lost = 0;
  for (int second = 0; second < 60 && lost == 0 && gunship(); ++second) {
    const bool boss_on_right = gunship()->position().x > game.dinosaur.cart->position().x;
    if (game::faces_left(game) != boss_on_right) {
      const std::string_view key = boss_on_right ? "a" : "d";
      sitting.ask(fmt::format("key {} down", key));
      sitting.ask("frames 4");
      sitting.ask(fmt::format("key {} up", key));
      sitting.ask("frames 12");
      continue;
    }
    const double before = sitting.game().player().zivot;
    sitting.ask("frames 24");
    if (game::faces_left(game) == boss_on_right) lost += before - sitting.game().player().zivot;
  }
  EXPECT_GT(lost, 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, GunshipDay, testing::Values(7, 8, 10, 13, 15),
                         testing::PrintToStringParamName());

/// Day 3's officer is met on his own, past the platform's crowd. A player who stops within his
/// range, walks on until hit, turns to the shooter half a second later and walks up to bite him
/// catches him, and keeps more than 70 of its life.
TEST(Campaign, DayThreesOfficerIsCaughtByAPlayerWhoTurnsWhenHit) {
  constexpr double kCrowd = 140;   // on the platform, 15 m short of the officer
  constexpr double kWalkTo = 210;  // before the train
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Sitting sitting(seed, 3);
    const game::Game& game = sitting.game();
    const auto officers = [&game](double within) {
      std::vector<const game::Body*> found;
      const game::Vec2 at = game.dinosaur.cart->position();
      for (const game::BodyPtr& body : game.the_world->bodies()) {
        const game::Vec2 off = body->position() - at;
        if (game::record(body).meno == "police" && std::abs(off.x) < within &&
            std::abs(off.y) < 6) {
          found.push_back(body.get());
        }
      }
      std::ranges::sort(
          found, {}, [&at](const game::Body* body) { return std::abs(body->position().x - at.x); });
      return found;
    };
    std::string held;
    const auto hold = [&](const std::string& key) {
      if (key == held) return;
      if (!held.empty()) sitting.ask(fmt::format("key {} up", held));
      if (!key.empty()) sitting.ask(fmt::format("key {} down", key));
      held = key;
    };

    sitting.ask("frames 40");
    int hit = -1;
    int at_crowd = -1;
    int stepping_off = -1;
    int most_at_once = 0;
    double life = 100;
    for (int frame = 0; frame < 24 * 90; frame += 3) {
      const json state = sitting.ask("frames 3");
      if (state["restart_vybehnuty"] == true) break;
      if (hit < 0 && state["zivot"] < life) hit = frame;
      life = state["zivot"];
      most_at_once = std::max(most_at_once, static_cast<int>(officers(20).size()));
      // Half a second after a hit, at a run, the shooter may be 30 m behind.
      const std::vector<const game::Body*> near = officers(30);
      const double x = game.dinosaur.cart->position().x;
      if (near.empty()) hit = -1;
      if (at_crowd < 0 && x >= kCrowd) at_crowd = frame;
      if (hit < 0 || frame < hit + 12) {
        const bool lingers = at_crowd >= 0 && frame < at_crowd + 24 * 5;
        hold(x < kWalkTo && !lingers ? "d" : "");
        continue;
      }
      const double ahead = near.front()->position().x - x;
      // One under the body can't be bitten: a person walks off him, then turns back.
      if (std::abs(ahead) < 3 && stepping_off < frame) stepping_off = frame + 12;
      if (stepping_off >= frame) {
        hold(ahead > 0 ? "a" : "d");
      } else if ((ahead > 0) == game::faces_left(game) || std::abs(ahead) > 8) {
        hold(ahead > 0 ? "d" : "a");
      } else if (frame % 6 == 0) {
        // Close enough to click on, as a person would, about four times a second.
        hold("");
        const auto [cx, cy] = game::record(*near.front()).global_bounds().centre();
        for (const auto verb : {"down", "up"}) {
          sitting.ask(fmt::format("mouse {} {} {}", verb, cx, cy));
        }
      }
    }
    hold("");
    EXPECT_TRUE(officers(1000).empty()) << "seed " << seed;
    EXPECT_EQ(most_at_once, 1) << "seed " << seed;
    EXPECT_GT(game.dinosaur.zivot, 70) << "seed " << seed;
  }
}

TEST(Campaign, IsPlayedThroughFromAFreshStoreToTheMenu) {
  Sitting sitting(1);
  sitting.ask("frames 120");
  sitting.tap("play_nev");
  sitting.ask("frames 144");
  sitting.tap("levelky_mc.mc.tlac1.nev");

  for (int day = 1; day <= game::kLevelCount; ++day) {
    ASSERT_EQ(sitting.ask("frames 2")["levelka"], day);
    json end = sitting.play();
    // As anyone would, it has another go at a day that it loses.
    for (int go = 2; go <= 3 && end["restart_vybehnuty"] == true; ++go) {
      sitting.ask("frames 96");
      sitting.tap("re.restartuj_ma");
      end = sitting.play();
    }
    ASSERT_EQ(end["well_done_vybehlo"], true) << end;
    sitting.ask("frames 480");
    sitting.tap(sitting.game().hud.well_done->get("well_done_nevid"));
  }
  const json end = sitting.ask("frames 48");
  EXPECT_EQ(end["scene"], game::kMenuScene);
  EXPECT_EQ(sitting.game().so9.get_int(game::store_key::kLevelik), game::kLevelCount + 1);
}

TEST(TestPlayer, TheSameSeedGivesTheSameRunHoweverItIsCutUp) {
  const auto run = [](int seed, int stretches) {
    Sitting sitting(seed, 3);
    for (int i = 0; i < stretches; ++i) sitting.ask(fmt::format("autoplay {}", 600 / stretches));
    return sitting.ask("bodies");
  };
  const json first = run(7, 1);
  EXPECT_EQ(run(7, 6), first);
  EXPECT_NE(run(8, 1), first);
}

TEST(TestPlayer, AFaultyRouteIsRefusedWithItsLine) {
  EXPECT_EQ(parse_route("# Up.\n\nstar go 1 -2  # there\nhunt 9 0 1 -4\nwait 3", "g1").size(), 3);
  for (const std::string line :
       {"fly 1 2", "go 1", "go 1 2 3", "hunt 1 2 3", "wait soon", "star"}) {
    try {
      parse_route("go 0 0\n" + line, "g1");
      ADD_FAILURE() << line;
    } catch (const platform::Error& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("g1:2:")) << error.what();
    }
  }
}

}  // namespace
}  // namespace drive
