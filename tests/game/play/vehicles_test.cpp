#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <variant>

#include "game/model/figure.h"
#include "game/play/enemy_markers.h"
#include "game/play/screen.h"
#include "game/play/threat_marks.h"
#include "game/play/thumbs.h"
#include "platform/physics/joint.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Vehicles : public Thumbs {
 protected:
  const Clip& newest_hit_mark() const {
    const Clip* newest = &game.hud.threats->get("hit1");
    for (const char* name : {"hit2", "hit3", "hit4"}) {
      const Clip& hit = game.hud.threats->get(name);
      if (hit.visible() && hit.alpha() > newest->alpha()) newest = &hit;
    }
    return *newest;
  }
  double ahead(const BodyPtr& body) const { return body->position().x - cart().position().x; }
  /// Keeps on the tail of something until it is in the jaw, then chews or spits.
  void run_down(const BodyPtr& prey) {
    const auto follow_until = [&](const std::function<bool()>& done, int most) {
      frames_until(
          [&] {
            ahead(prey) > 9 ? steer(kRight) : let_go();
            return done();
          },
          most);
    };
    for (int attempt = 0; attempt < 10 && prey->alive(); ++attempt) {
      follow_until([&] { return jaw_clip(game).label() == "start"; }, 60);
      steer(kRight);
      gape(kLittleLow);
      frames(4);
      frames_until([&] { return ahead(prey) < 6.5; }, 8);
      snap();
      frames(5);
    }
    tap();
  }
};

TEST_F(Vehicles, TheMotorbikeRidesToAndFroAndLeavesItsRider) {
  play({.markers = marker("obj_auto19", {60, -1.2})});
  const BodyPtr bike = bodies("valec")[0];
  double highest = 0;
  for (const double way : {1, -1}) {
    ASSERT_TRUE(frames_until(
        [&] {
          highest = std::min(highest, bike->position().y);
          return record(bike).smerr == way;
        },
        300));
    EXPECT_NEAR(ahead(bike), -30 * way, 2);
    EXPECT_EQ(record(bike).get("mc").scale_x(), -way);
  }
  EXPECT_GT(highest, -7);
  EXPECT_LT(game.dinosaur.zivot, 100);
  EXPECT_THAT(runtime.mixer.loops(), testing::Contains(testing::HasSubstr("motorka")));

  record(bike).zivot = 25;
  frames(1);
  EXPECT_EQ(game.hud.ciara_boss->get_text("who").text(), "BIKER: 1 HIT LEFT");
  record(bike).zivot = 0;
  frames(1);
  EXPECT_FALSE(bike->alive());
  EXPECT_EQ(game.hud.ciara_boss->get_text("who").text(), "BIKER");
  EXPECT_THAT(bodies("police"), SizeIs(1));
  EXPECT_THAT(bodies("vrak"), SizeIs(1));
  EXPECT_FALSE(game.audio.truck_idle_ch.playing());
}

// The mark shows where the bike will come from: not while it rides off to turn, nor once any of it
// is on the screen. Its siren sounds once as each charge begins, while the bike is still far.
TEST_F(Vehicles, TheMotorbikesChargeIsMarkedOnlyWhileItComesOnOutOfView) {
  play({.markers = marker("obj_auto19", {70, -1.2})});
  const BodyPtr bike = bodies("valec")[0];
  const Clip& edge = game.hud.threats->get("edge1");
  std::set<bool> sides_marked;
  int charges = 0, sirens = 0;
  bool sounding = false;
  double way = record(bike).smerr;
  for (int frame = 0; frame < 600; ++frame) {
    frames(1);
    charges += std::exchange(way, record(bike).smerr) != way;
    const bool siren = std::ranges::any_of(runtime.mixer.playing(), [](const std::string& sound) {
      return sound.find("sirena") != std::string::npos;
    });
    if (siren && !std::exchange(sounding, true)) {
      ++sirens;
      EXPECT_GT(std::abs(ahead(bike)), 20) << frame;
    }
    sounding = siren;
    if (!edge.visible()) continue;
    const bool right = ahead(bike) > 0;
    sides_marked.insert(right);
    const platform::Rect box = record(bike).global_bounds();
    EXPECT_TRUE(right ? box.x > 776 : box.right() < 24)
        << "in view, at frame " << frame << " " << box.x << " " << box.right() << " "
        << ahead(bike);
    EXPECT_LT(ahead(bike) * bike->velocity().x, 0) << "riding off, at frame " << frame;
    EXPECT_EQ(edge.x() > 400, right) << frame;
    EXPECT_LT(std::abs(ahead(bike)), 46) << frame;
  }
  EXPECT_THAT(sides_marked, SizeIs(2));
  EXPECT_GE(charges, 2);
  EXPECT_EQ(sirens, charges + 1) << "one for the first charge, and one after each turn";
}

// However long it grinds against the dinosaur, a pass is one blow, and its mark stays on the side
// of the drawn dinosaur that the bike came from, bounce as it may, facing either way and as it
// turns.
TEST_F(Vehicles, AMotorbikesPassIsOneBlowMarkedOnTheSideItCameFrom) {
  std::set<std::pair<int, bool>> seen;  // facing, from the right
  // Standing facing right, then left, then turning after it.
  for (const auto& [turned, chase] : {std::pair{false, false}, {true, false}, {false, true}}) {
    play({.markers = marker("obj_auto19", {60, -1.01}), .day = 5});
    const BodyPtr bike = bodies("valec")[0];
    if (turned) {
      steer(kLeft);
      frames(24);
      let_go();
    }
    double came_from = 1;
    double blow_from = 0;
    int watched = 0;
    bool fell_back = true;
    int blows = 0;
    for (int frame = 0; frame < 900; ++frame) {
      if (chase) steer(ahead(bike) > 0 ? kRight : kLeft);
      const double life = game.player().zivot;
      frames(1);
      if (std::abs(ahead(bike)) >= 15) {
        fell_back = true;
        came_from = ahead(bike);
      }
      // The blow shows from the next frame on, for half a second.
      if (watched > 0 && --watched < 12) {
        const Clip& hit = newest_hit_mark();
        const double middle = game.player().global_bounds().centre().x;
        if (hit.x() > 24 && hit.x() < 776) {
          EXPECT_GT((hit.x() - middle) * blow_from, 0) << "on the other side, at frame " << frame;
        }
        EXPECT_GT(std::cos(hit.rotation() * M_PI / 180) * blow_from, 0) << frame;
      }
      if (game.player().zivot == life) continue;
      ++blows;
      EXPECT_TRUE(fell_back) << "a second blow on one pass, at frame " << frame;
      fell_back = false;
      seen.insert({facing(*game.dinosaur.tgorm), came_from > 0});
      blow_from = came_from;
      watched = 13;
    }
    EXPECT_GE(blows, 2) << turned << chase;
  }
  EXPECT_THAT(seen, SizeIs(4));
}

// A blow may count only once the bike is under the body and past its middle: the mark still shows
// the side it rode in from, facing either way.
TEST_F(Vehicles, AMotorbikesBlowCountedPastTheBodyIsMarkedOnTheSideItCameFrom) {
  for (const double x : {40.0, -40.0}) {
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(fmt::format("starting at {}, turned {}", x, turned));
      play({.markers = marker("obj_auto19", {x, -1.01}), .day = 5});
      game.player().zivot = 10'000;
      if (turned) {
        steer(kLeft);
        frames(24);
        let_go();
      }
      const BodyPtr bike = bodies("valec")[0];
      ASSERT_TRUE(frames_until(
          [&] { return std::abs(ahead(bike)) < 16 && ahead(bike) * bike->velocity().x < 0; }, 600));
      const double came = ahead(bike) > 0 ? 1 : -1;
      bike->set_position({cart().position().x - came * 2, bike->position().y});
      const double life = game.player().zivot;
      ASSERT_TRUE(frames_until([&] { return game.player().zivot < life; }, 24));
      EXPECT_EQ(facing(*game.dinosaur.tgorm), turned ? -1 : 1);
      frames(1);
      const Clip& hit = newest_hit_mark();
      EXPECT_GT((hit.x() - game.player().global_bounds().centre().x) * came, 0) << hit.x();
      EXPECT_GT(std::cos(hit.rotation() * M_PI / 180) * came, 0) << hit.rotation();
    }
  }
}

// A bite as it reaches the jaws, or a jump that lands on it, beats the bike to its blow, flashes
// it, and the boss bar says how many such answers are left.
TEST_F(Vehicles, AMotorbikeIsBittenOrStampedOnAsItComes) {
  const std::function<void(const BodyPtr&)> answers[] = {
      [&](const BodyPtr& bike) {
        frames_until([&] { return ahead(bike) < 10; }, 300);
        gape(kLow);
        frames_until([&] { return ahead(bike) < 5; }, 100);
        snap();
      },
      [&](const BodyPtr& bike) {
        frames_until([&] { return ahead(bike) < 15; }, 300);
        steer(kUp);
        frames(3);
        let_go();
      }};
  for (const auto& answer : answers) {
    play({.markers = marker("obj_auto19", {40, -1.01}), .day = 5});
    const BodyPtr bike = bodies("valec")[0];
    bool flashed = false;
    answer(bike);
    ASSERT_TRUE(frames_until(
        [&] {
          flashed = flashed || record(bike).colour() != platform::ColourEffect{};
          return ahead(bike) < -15;
        },
        100));
    EXPECT_EQ(record(bike).zivot, 75);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(game.hud.ciara_boss->get_text("who").text(), "BIKER: 3 HITS LEFT");
    EXPECT_EQ(game.player().zivot, 100);
  }
}

// A charge that misses may end against a wall, where the bike pushes on and so never falls back:
// each bite on it there still counts.
TEST_F(Vehicles, AMotorbikePinnedAgainstAWallTakesEveryBite) {
  play({.markers = marker("obj_auto19", {-5, -1.01}) +
                   R"(, { "chain": [[-16, 0.1], [-16, -4], [-13, -4], [-13, 0.1]] })",
        .day = 5});
  const BodyPtr bike = bodies("valec")[0];
  steer(kLeft);
  ASSERT_TRUE(frames_until([&] { return ahead(bike) > -7; }, 200));
  let_go();
  for (int n = 0; n < 3; ++n) {
    bite(kLow);
    frames(32);
  }
  EXPECT_EQ(record(bike).zivot, 25);
  EXPECT_LT(std::abs(ahead(bike)), 15) << "it fell back";
}

// A landing that stays on the bike, however long it rides under the feet, is the one blow the
// player made.
// A landing that lasts, the feet on the bike all the while as it rocks the dinosaur, is the one
// blow the player made, and the bar says so; a bite made on it then is another.
TEST_F(Vehicles, ALongLandingOnTheMotorbikeIsOneBlow) {
  play({.markers = marker("obj_auto19", {12, -1.01}) + "," + marker("klb1_", {12, -1.01}),
        .day = 5});
  const BodyPtr bike = bodies("valec")[0];
  frames(10);
  cart().set_transform(bike->position() + Vec2{0, -5}, 0);
  ASSERT_TRUE(reaches("land", 30));
  // Held off its feet, it comes down on the bike again every second.
  for (int frame = 0; frame < 72; ++frame) {
    game.player().get("gorm").goto_and_play("jump_down");
    frames(1);
  }
  EXPECT_EQ(record(bike).zivot, 75);
  EXPECT_EQ(game.hud.ciara_boss->get_text("who").text(), "BIKER: 3 HITS LEFT");
  bite(kLow);
  frames(30);
  EXPECT_EQ(record(bike).zivot, 50);
}

// Fire hurts the bike wherever the breath is drawn over it, the rider too, though the puffs swell
// far past their particles and the rider's shapes are sensors, which the particles don't meet.
TEST_F(Vehicles, FireHurtsTheMotorbikeWhereItIsDrawnOverIt) {
  for (const double aim : {4, 6, 25}) {
    play({.markers = marker("obj_auto19", {16, -1.01}) + "," + marker("klb1_", {16, -1.01}),
          .day = 5});
    const BodyPtr bike = bodies("valec")[0];
    gape(aim);
    int covered = 0, unhurt = 0;
    bool was_covered = false;
    for (int frame = 0; frame < 60; ++frame) {
      const double life = record(bike).zivot;
      frames(1);
      if (was_covered && record(bike).zivot == life) ++unhurt;
      // The heart of each puff, without its soft rim, over the figure without its own margin.
      const platform::Rect figure = record(bike).get("mc").global_bounds();
      const Vec2 middle = Vec2{figure.width, figure.height} * 0.3;
      const platform::Rect body =
          platform::Rect::between(figure.centre() - middle, figure.centre() + middle);
      was_covered = std::ranges::any_of(game.fire.pool, [&](const BodyPtr& particle) {
        const Clip& puff = record(particle).get("mc");
        const platform::Rect drawn = puff.global_bounds();
        const double core = 0.3 * std::min(drawn.width, drawn.height);
        return record(particle).aktivne && !puff.at_last_frame() &&
               platform::Rect::between(drawn.centre() - Vec2{core, core},
                                       drawn.centre() + Vec2{core, core})
                   .meets(body);
      });
      covered += was_covered;
    }
    EXPECT_GT(covered, 15) << aim;
    EXPECT_EQ(unhurt, 0) << "aimed at " << aim << ", covered in " << covered << " frames";
    snap();
  }
}

// The rider of a wrecked bike falls clear of it, and he is on his feet a moment before he fires,
// however close the dinosaur is and whichever way it faces.
TEST_F(Vehicles, TheMotorbikesRiderGetsUpBeforeHisMomentToFire) {
  for (const double at : {-8, 6}) {
    play({.markers = marker("obj_auto19", {at + 30, -1.01}), .day = 5, .counters = R"("eaten")"});
    const BodyPtr bike = bodies("valec")[0];
    ASSERT_TRUE(frames_until([&] { return std::abs(ahead(bike) - at) < 1; }, 400));
    record(bike).zivot = 0;
    frames(1);
    const BodyPtr rider = bodies("police").back();
    const auto down = [&] { return record(rider).get("mc").label().starts_with("stumble"); };
    ASSERT_TRUE(down());
    int on_feet = 0;
    for (int frame = 0; frame < 100 && bodies("strela").empty(); ++frame) {
      if (!down()) ++on_feet;
      frames(1);
    }
    EXPECT_GT(on_feet, 36) << at;
  }
}

// The gun on the agents' bus moves the boss bar too, so the bar names whose life it shows.
TEST_F(Vehicles, TheBossBarNamesWhoseLifeItShows) {
  play({.markers = marker("obj_auto19", {90, -1.2}) + "," + pinned_gun("obj_gulomet03", {30, -3}),
        .day = 5});
  const Clip& bar = *game.hud.ciara_boss;
  const auto says = [&] { return bar.get_text("who").text(); };
  EXPECT_TRUE(bar.visible());
  EXPECT_EQ(says(), "BIKER");
  for (const auto& [enemy, life, name] : {std::tuple{bodies("gulomet")[0], 66, "GUN"},
                                          {bodies("valec")[0], 80, "BIKER: 4 HITS LEFT"}}) {
    record(enemy).zivot = life;
    frames(1);
    EXPECT_EQ(says(), name);
    EXPECT_DOUBLE_EQ(bar.get("mc.bar").scale_x(), life / 100.0) << name;
  }
  // Guns share the helicopters' flag, and a burning one has lost its kind's tag.
  const BodyPtr gun = bodies("gulomet")[0];
  record(gun).meno = "auto_znicit";
  name_boss_bar(game, record(gun));
  EXPECT_EQ(says(), "GUN");

  // Each kind by what it is; a person hurt leaves the name alone.
  for (const auto& [key, name] : std::initializer_list<std::pair<const char*, const char*>>{
           {"auto19", "BIKER"},
           {"stihacka01", "JET"},
           {"transporter02", "ARMOURED CAR"},
           {"tank01", "TANK"},
           {"heli01", "HELICOPTER"},
           {"heli02", "HELICOPTER"},
           {"ufo01", "SAUCER"},
           {"gulomet01", "GUN"},
           {"gulomet02", "GUN"},
           {"gulomet03", "GUN"},
           {"police02_h27_t23_r27_n27_lietanie", "JET PACK"},
           {"police02_h20_t20_r20_n20_idle", "JET PACK"}}) {
    name_boss_bar(game, record(make(key, {120, -20})));
    EXPECT_EQ(says(), name) << key;
  }
}

// Once the one that the bar shows is gone, however it went, the bar shows the one still to beat:
// a wrecked gun's last life read as a gun that still stood.
TEST_F(Vehicles, TheBossBarPassesToTheOneStillToBeat) {
  const std::pair<const char*, std::function<void(const BodyPtr&)>> ends[] = {
      {"shot", [](const BodyPtr& gun) { record(gun).zivot = 0; }},
      {"torn off",
       [](const BodyPtr& gun) {
         for (const platform::JointPtr& joint : gun->joints()) joint->destroy();
       }},
  };
  for (const auto& [how, end] : ends) {
    play({.markers = marker("obj_auto19", {90, -1.2}) + "," + pinned_gun("obj_gulomet03", {30, -3}),
          .day = 5});
    const Clip& bar = *game.hud.ciara_boss;
    const BodyPtr gun = bodies("gulomet")[0];
    record(gun).zivot = 66;
    frames(1);
    ASSERT_EQ(bar.get_text("who").text(), "GUN");
    end(gun);
    frames(2);
    EXPECT_FALSE(gun->alive()) << how;
    EXPECT_EQ(bar.get_text("who").text(), "BIKER: 4 HITS LEFT") << how;
    EXPECT_DOUBLE_EQ(bar.get("mc.bar").scale_x(), 1) << how;
  }
  // Its rider is the one left to eat once the bike is wrecked, not a gun that still stands.
  play({.markers = marker("obj_auto19", {90, -1.2}) + "," + pinned_gun("obj_gulomet03", {30, -3}),
        .day = 5});
  record(bodies("valec")[0]).zivot = 0;
  frames(2);
  EXPECT_EQ(game.hud.ciara_boss->get_text("who").text(), "BIKER");
}

// A wreck rests on what it shows, however it lands: the coach's sections were wrecked into a body
// a metre taller than their art, and one that lay on its top hung over the road.
TEST_F(Vehicles, AWreckRestsOnItsArt) {
  play();
  const auto art_bottom = [&](const BodyClip& wreck) {
    double bottom = -INFINITY;
    for (const auto& child : wreck.children()) {
      const bool art = std::holds_alternative<const platform::Art*>(child->graphic());
      if (!art || child->name == "shadow") continue;
      bottom = std::max(bottom, fyz_y(game, child->global_bounds().bottom()));
    }
    return bottom;
  };
  for (const char* key :
       {"vrak01", "vrak02", "vrak03", "vrak04", "vrak05", "vrak06", "vrak07", "vrak08", "vrak09",
        "vrak11", "vrak12", "vrak16", "vrak17", "vrak18", "vrak19", "vrak20", "vrak21"}) {
    std::vector<BodyPtr> wrecks;
    for (int turn = 0; turn < 6; ++turn)
      wrecks.push_back(make(key, {20.0 + 12 * turn, -5}, turn * 1.1));
    frames(150);
    for (const BodyPtr& wreck : wrecks) {
      EXPECT_GT(art_bottom(record(wreck)), -0.3) << key << " turned " << wreck->angle();
      remove_body(*wreck);
    }
  }
}

TEST_F(Vehicles, TheMotorbikeKeepsItsEngineWhenTheFbiBusIsWrecked) {
  play({.markers = marker("obj_auto19", {20, -1.2}) + "," + marker("obj_auto18", {45, -1.65}),
        .day = 5});
  const BodyPtr bike = bodies("valec")[0];
  ASSERT_TRUE(frames_until([&] { return record(bike).idle_zvuk; }, 200));
  for (const BodyPtr& car : bodies("auto")) {
    if (record(car).fbi) record(car).meno = "auto_znicit";
  }
  frames(3);
  ASSERT_TRUE(bike->alive());
  EXPECT_THAT(runtime.mixer.loops(), testing::Contains(testing::HasSubstr("motorka_idle")));
}

TEST_F(Vehicles, TheJetFiresOneRocketAPassAndItsFallWinsTheAirfield) {
  play({.markers = marker("obj_stihacka01", {-90, -14}), .day = 16});
  const BodyPtr jet = bodies("stihacka")[0];
  std::map<int, double> rockets;
  for (int frame = 0; frame < 305; ++frame) {
    frames(1);
    ASSERT_NEAR(jet->position().y, -14, 1.5);
    for (const BodyPtr& shot : bodies("strela")) {
      if (record(shot).raketa) rockets.emplace(shot->id(), shot->velocity().x);
    }
  }
  ASSERT_THAT(rockets, SizeIs(2));
  EXPECT_GT(rockets.begin()->second, 0);
  EXPECT_LT(rockets.rbegin()->second, 0);
  EXPECT_LT(game.dinosaur.zivot, 100);
  EXPECT_THAT(bodies("police"), SizeIs(1));

  record(jet).zivot = 0;
  frames(3);
  EXPECT_TRUE(game.level.well_done_vybehlo);
}

TEST_F(Vehicles, TheBusTakesFrightAndCrashesAtItsStopperOrAWall) {
  for (const std::string_view obstacle : {"zastavovacka1_", "k1_12"}) {
    play({.markers = marker("obj_auto03", {55, -1.7}) + "," + marker(obstacle, {80, -2}, {2, 4})});
    const BodyPtr bus = bodies("auto")[0];
    ASSERT_TRUE(frames_until([&] { return record(bus).smerr == 1; }, 200));
    EXPECT_NEAR(ahead(bus), 15, 1);
    EXPECT_TRUE(frames_until([&] { return record(bus).rozbity; }, 200)) << obstacle;
    EXPECT_GT(ahead(bus), 70);
    EXPECT_FALSE(game.audio.truck_idle_ch.playing());
  }
}

TEST_F(Vehicles, TheFbiBusOutrunsTheDinosaurAndGoesUpWithItsGun) {
  play({.markers = marker("obj_auto18", {45, -1.65}) + "," + marker("obj_gulomet03", {45, -4}) +
                   "," + marker("klb2_", {45, -3.2}, {0.5, 0.5}),
        .day = 5});
  const BodyPtr bus = bodies("auto")[0];
  run_to(60);
  EXPECT_GT(ahead(bus), 10);
  ASSERT_THAT(bodies("gulomet"), SizeIs(1));
  record(bodies("gulomet")[0]).zivot = 0;
  frames(2);
  EXPECT_FALSE(bus->alive());
  EXPECT_THAT(bodies("gulomet"), IsEmpty());
  EXPECT_EQ(game.counters.pocet_destroyed, 1);
}

TEST_F(Vehicles, TheFleeingBusIsEatenFromTheBackAndRollsToAHalt) {
  std::string markers = marker("obj_auto20", {40, -2});
  for (const double x : {29.5, 26.5}) {
    markers += "," + marker("obj_auto21", {x, -2}) + "," + marker("klb2_", {x + 1.75, -0.6});
  }
  for (const double x : {32.0, 34.25, 36.5, 38.75}) {
    markers += "," + marker("obj_clovek01_h03_t04_r04_n01_sed", {x, -2.4}) + "," +
               marker("klb2_", {x - 0.25, -1.35}) + "," + marker("klb2_", {x + 0.25, -1.35});
  }
  play({.markers = markers, .day = 6, .counters = R"("eaten")"});
  const BodyPtr bus = bodies("auto")[0];
  for (const int section : {2, 1}) run_down(bodies("auto")[section]);
  frames(3);
  EXPECT_EQ(record(bus).frame(), 3);
  EXPECT_GT(bus->velocity().x, 7);
  for (const BodyPtr& passenger : bodies("clovek")) run_down(passenger);
  let_go();
  frames(1);
  EXPECT_EQ(game.counters.autobus_zjedeny, 2);
  EXPECT_EQ(record(bus).frame(), 4);
  frames(60);
  EXPECT_LT(bus->velocity().length(), 0.5);
  EXPECT_THAT(runtime.mixer.loops(), testing::Not(testing::Contains(testing::HasSubstr("truck"))));
}

TEST_F(Vehicles, TheTruckFleesUntilItsLoadIsWreckedAndTakesItsTrailerAlong) {
  play({.markers = marker("obj_kamion01", {50, -1.56}) + "," +
                   marker("obj_vlecka01", {38.3, -0.8}) + "," +
                   marker("klb2_", {47.9, -0.76}, {0.5, 0.5})});
  const BodyPtr truck = bodies("kamion")[0];
  const BodyPtr trailer = bodies("auto")[0];
  EXPECT_NEAR(truck->position().x, 50, 0.5);
  steer(kRight);
  frames(80);
  EXPECT_GT(truck->velocity().x, 10);
  EXPECT_NEAR(truck->position().x - trailer->position().x, 11.7, 0.5);

  game.counters.pocet_znicenych = 6;
  frames(2);
  EXPECT_EQ(record(truck).meno.text(), "auto");
  EXPECT_TRUE(trailer->alive());
  record(truck).meno = "auto_znicit";
  frames(3);
  EXPECT_FALSE(trailer->alive());
}

TEST_F(Vehicles, WheelsRollWithoutSkidding) {
  play({.markers = marker("obj_auto01", {30, -1})});
  const BodyPtr car = bodies("auto")[0];
  const Clip& wheel = record(car).get("wheel2");
  const double before = wheel.rotation();
  const double quarter_turn = 0.66;
  car->set_velocity({quarter_turn * 2, 0});
  frames(12);
  const double turned = std::remainder(wheel.rotation() - before, 360);
  EXPECT_NEAR(turned, 90 * (car->position().x - 30) / quarter_turn, 10);
  EXPECT_GT(turned, 45);
}

TEST_F(Vehicles, ThePoliceCarStopsPastTheDinosaurAndLetsOneOfficerOut) {
  play({.markers = marker("obj_auto15", {30, -1})});
  const BodyPtr car = bodies("auto")[0];
  EXPECT_NEAR(ahead(car), 30, 0.5);
  run_to(7);
  ASSERT_TRUE(frames_until([&] { return !bodies("police").empty(); }, 100));
  EXPECT_NEAR(ahead(car), -5.5, 1);
  frames(20);
  ASSERT_THAT(bodies("police"), SizeIs(1));
  EXPECT_EQ(record(bodies("police")[0]).typ_zbrane, 2);
  EXPECT_EQ(game.counters.pocet_ludi, 1);
}

TEST_F(Vehicles, ABigWreckBlowsUpFiveTimes) {
  play({.markers = marker("obj_auto03", {90, -2})});
  make("vrak07", {15, -2});
  std::set<int> blasts;
  for (int frame = 0; frame < 200; ++frame) {
    frames(1);
    for (const BodyPtr& blast : bodies("vybuch")) blasts.insert(blast->id());
  }
  EXPECT_THAT(blasts, SizeIs(5));
}

}  // namespace
}  // namespace game
