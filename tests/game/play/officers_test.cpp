/*
 * Sets armed figures against the dinosaur and follows their fire frame by frame, from the strela
 * bodies in the air to the life lost and the marks on the HUD. Shooters are either made by
 * officer() once play() has opened the scene, or given to play() as markers. Shots come by chance,
 * so the tests wait for them up to a limit of frames rather than count on a set one. Where a test
 * must outlast the fire, it first raises the player's zivot far above the usual 100.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "game/model/figure.h"
#include "game/play/enemy_markers.h"
#include "game/play/screen.h"
#include "game/play/thumbs.h"

namespace game {
namespace {

constexpr int kRooftopsDay = 12;
constexpr int kOldTownDay = 14;

class Officers : public Thumbs {
 protected:
  // The weapon's digit picks the art, so 3 gives police03_h20_t20_r20_n20_idle. One placed right
  // of 0 is flipped to face the dinosaur, which starts near 0.
  BodyPtr officer(int weapon, double x) {
    BodyPtr body = make("police0" + std::to_string(weapon) + "_h20_t20_r20_n20_idle", {x, -1.21});
    if (x > 0) flip(figure(body));
    frames(2);
    return body;
  }
  static Clip& figure(const BodyPtr& body) { return record(body).get("mc"); }
  // The arm rig and hand_front stand in for each other, so a call also fails the test when both or
  // neither are showing.
  static bool armed(const BodyPtr& body) {
    const bool rig = figure(body).get("torso.rameno1").visible();
    EXPECT_NE(figure(body).get("hand_front").visible(), rig);
    return rig;
  }
};

TEST_F(Officers, EveryWeaponHurtsFromEitherSide) {
  const struct {
    int weapon;
    double x;
    std::size_t shots;
  } cases[] = {{1, 13, 1}, {1, -11, 1}, {2, 13, 1}, {3, 13, 3}, {4, 13, 1}};
  for (const auto& [weapon, x, shots] : cases) {
    play();
    officer(weapon, x);
    ASSERT_TRUE(frames_until([&] { return !bodies("strela").empty(); }, 400)) << weapon;
    EXPECT_EQ(bodies("strela").size(), shots) << weapon;
    EXPECT_TRUE(frames_until([&] { return game.dinosaur.zivot < 100; }, 400)) << weapon;
    // The hit is marked on the side it came from.
    const Clip& hit = game.hud.threats->get("hit1");
    EXPECT_TRUE(hit.visible());
    // The angle is near 0 for a hit from the right and near 180 either way round for one from the
    // left; abs() makes -170 count as 170, which is 10 off.
    EXPECT_NEAR(std::abs(hit.rotation()), x > 0 ? 0 : 180, 40) << weapon;
  }
}

// A shot may cross the thin head or neck and strike deep in the body a frame later: its mark still
// sits on the side of the drawn dinosaur that faces the gun, whichever way the dinosaur faces.
TEST_F(Officers, AShotsMarkSitsOnTheSideOfTheDinosaurThatFacesTheGun) {
  // Eight runs fall into four pairs of facing and side. The size check at the end proves that the
  // dinosaur really was hit in each pair, and that turning it was not undone before the shot
  // landed.
  std::set<std::pair<int, bool>> seen;  // facing, from the right
  for (const double x : {18.0, -16.0}) {
    for (const bool van : {false, true}) {
      for (const bool turned : {false, true}) {
        SCOPED_TRACE(fmt::format("at {}, the van {}, turned {}", x, van, turned));
        play({.markers = van ? transporter(x) : ""});
        game.player().zivot = 10'000;
        if (turned) {
          steer(kLeft);
          frames(24);
          let_go();
        }
        const BodyPtr shooter = van ? bodies("transporter")[0] : officer(1, x > 0 ? 13 : -11);
        // Read only now, after the turn and the officer's first frames, so that a fresh hit ends
        // the wait.
        const double life = game.player().zivot;
        ASSERT_TRUE(frames_until([&] { return game.player().zivot < life; }, 600));
        const double from = shooter->position().x - cart().position().x;
        seen.insert({facing(*game.dinosaur.tgorm), from > 0});
        for (int frame = 0; frame < 8; ++frame) {
          const Clip& hit = game.hud.threats->get("hit1");
          const platform::Rect box = game.player().global_bounds();
          ASSERT_TRUE(hit.visible());
          // The product is positive when the mark and the gun lie on the same side: a mark 30 left
          // of the centre and a gun 11 to the left give -30 * -11 = 330.
          EXPECT_GT((hit.x() - box.centre().x) * from, 0)
              << "frame " << frame << ": mark at " << hit.x() << ", dinosaur from " << box.x
              << " to " << box.right();
          EXPECT_GT(std::cos(hit.rotation() * M_PI / 180) * from, 0) << frame;
          frames(1);
        }
      }
    }
  }
  EXPECT_THAT(seen, testing::SizeIs(4));
}

// A shot flies 2.35 m a frame, and its head alone would be seen in dots that far apart: its
// streak reaches back to where the head was drawn the frame before, and no further than the
// muzzle, so that each shot is seen along its whole way, for the guns and the officers alike.
TEST_F(Officers, EveryShotIsDrawnAllTheWayFromTheMuzzleToWhereItStrikes) {
  struct Trail {
    Vec2 head;
    int frames = 0;
  };
  for (const std::string& shooter :
       {pinned_gun("obj_gulomet03", {15, -3}), marker("obj_tank01", {15, -1.8}),
        marker("obj_police01_h20_t20_r20_n20_idle_opak", {14, -1.21}),
        marker("obj_police03_h20_t20_r20_n20_idle_opak", {14, -1.21})}) {
    SCOPED_TRACE(shooter);
    play({.markers = shooter});
    game.player().zivot = 10'000;
    std::map<int, Trail> trails;
    int ended = 0;
    for (int frame = 0; frame < 600 && ended < 3; ++frame) {
      frames(1);
      std::map<int, Trail> drawn;
      for (const BodyPtr& shot : bodies("strela")) {
        const Clip& clip = record(shot);
        const Clip& tail = clip.get("tail");
        const Vec2 head = clip.global_position();
        // The bottom of the tail's own box is the far end of the streak; it is taken to stage
        // coordinates to be compared with the heads.
        const Vec2 back = tail.local_to_global({0, tail.local_bounds().bottom()});
        const auto before = trails.find(shot->id());
        // A shot seen for the first time has no earlier head, so its streak must end close to its
        // own head, not reach back behind the muzzle.
        const Vec2 joins = before == trails.end() ? head : before->second.head;
        EXPECT_LT((back - joins).length(), 3) << "shot " << shot->id() << ", frame " << frame;
        drawn[shot->id()] = {head, before == trails.end() ? 1 : before->second.frames + 1};
      }
      for (const auto& [id, trail] : trails) {
        // A shot drawn last frame and gone in this one has struck, so the last head kept for it
        // must lie on the dinosaur's shape.
        if (drawn.contains(id)) continue;
        ++ended;
        EXPECT_GE(trail.frames, 5) << "shot " << id;
        EXPECT_TRUE(game.player().hit_shape(trail.head)) << "shot " << id;
      }
      // Keeping just this frame's shots means that one that has ended is counted once.
      trails = std::move(drawn);
    }
    EXPECT_EQ(ended, 3);
  }
}

TEST_F(Officers, OneOutOfViewIsMarkedAtTheEdgeAndHoldsHisFirstShotAMoment) {
  play();
  game.player().zivot = 10'000;
  const BodyPtr behind = make("police01_h20_t20_r20_n20_idle_statik", {-15, -1.21});
  const Clip& edge = game.hud.threats->get("edge1");
  const Clip& arm = figure(behind).get("torso.rameno1");
  int first_shot = 0;
  for (int frame = 1; frame <= 400 && first_shot == 0; ++frame) {
    frames(1);
    if (!bodies("strela").empty()) first_shot = frame;
    if (frame > 4 && frame < 30) {
      ASSERT_FALSE(na_ploche(record(behind), 0));
      ASSERT_TRUE(edge.visible()) << frame;
      EXPECT_LT(edge.x(), 40);
      EXPECT_NEAR(std::abs(edge.get("pointer").rotation()), 180, 30);
      EXPECT_EQ(arm.frame(), 20) << frame;
    }
  }
  // This also fails if no shot came in the 400 frames, as first_shot is then still 0.
  EXPECT_GT(first_shot, 36);
  EXPECT_FALSE(na_ploche(record(behind), 0));
}

TEST_F(Officers, FireAtTheirOwnOddsWithNoPauseBetweenShots) {
  play();
  game.player().zivot = 100'000;
  officer(1, 13);
  // At one shot in 30 frames, 2400 frames give about 80 gaps, and fewer with the flares, so asking
  // for 40 leaves room for chance.
  const std::vector<int> gaps = gaps_between_shots(2400);
  // One frame in 30 while the muzzle flare is at rest: gaps shorter than a second are common,
  // and on the whole a flare's few frames longer than 30.
  ASSERT_GE(gaps.size(), 40U);
  EXPECT_GE(std::ranges::count_if(gaps, [](int gap) { return gap < 24; }), 10);
  // Starting the sum from 0.0 keeps the division from dropping the fraction.
  const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / std::ssize(gaps);
  EXPECT_GT(mean, 0.75 * 30);
  EXPECT_LT(mean, 30 + 12);
}

TEST_F(Officers, KeepTheirDistance) {
  play();
  game.player().zivot = 10'000;
  const BodyPtr near = officer(1, 8);
  const BodyPtr far = officer(1, 21);
  frames(150);
  for (const BodyPtr& body : {near, far}) {
    // One starts nearer than 10 and the other farther, so they must move opposite ways to meet the
    // same distance, each shifted by his own posunutie.
    EXPECT_NEAR(body->position().x - record(body).posunutie, 10, 2.1);
    EXPECT_EQ(facing(figure(body)), -1);
  }
}

TEST_F(Officers, AQuakeDisarmsThemUntilTheyAreUpAgain) {
  play();
  game.player().zivot = 10'000;
  const BodyPtr shaken = officer(1, 13);
  // The quake is set for a single frame and then cleared, so what follows is the officer's own
  // fall and rise.
  game.camera.zemetras2.megajump = true;
  frames(1);
  game.camera.zemetras2.megajump = false;
  frames(70);
  EXPECT_FALSE(armed(shaken));
  EXPECT_EQ(figure(shaken).label(), "rise_medzi");
  EXPECT_TRUE(frames_until([&] { return figure(shaken).label() == "idle"; }, 120));
  EXPECT_TRUE(armed(shaken));
}

TEST_F(Officers, StandDownOnceTheDinosaurIsDead) {
  play();
  const BodyPtr guard = officer(2, 13);
  game.player().zivot = 0;
  frames(20);
  EXPECT_EQ(record(guard).meno, Tag("clovek"));
  EXPECT_TRUE(figure(guard).get("face").visible());
  EXPECT_FALSE(figure(guard).get("torso.hlava").visible());
  EXPECT_FALSE(frames_until([&] { return !bodies("strela").empty(); }, 100));
}

TEST_F(Officers, TheOldTownSendsThemFromEachSideInTurn) {
  play({.day = kOldTownDay});
  game.player().zivot = 10'000;
  for (const double side : {-40, 40}) {
    const std::size_t before = bodies("police").size();
    ASSERT_TRUE(frames_until([&] { return bodies("police").size() > before; }, 300));
    // They come as casovac reaches a multiple of 300, so a wait of 300 frames covers one arrival,
    // first on the left and then on the right.
    EXPECT_EQ(game.counters.casovac % 300, 0);
    EXPECT_NEAR(bodies("police").back()->position().x, side, 1);
  }
  EXPECT_EQ(game.counters.pocet_ludi, 2);
}

TEST_F(Officers, AJetPackBurnsOnForAMomentAfterTheFlameHasLeft) {
  play({.markers = marker("obj_police02_h27_t27_r27_n27_lietanie_opak", {15, -6}),
        .day = kRooftopsDay,
        .counters = R"("eaten")"});
  const BodyClip& flyer = record(bodies("police").at(0));
  gape();
  ASSERT_TRUE(frames_until([&] { return flyer.zivot > 0 && flyer.zivot < 100; }, 300));
  snap();
  // With the flames moved far off, the life lost from here on can come only from the burning that
  // the earlier touch began.
  for (const BodyPtr& flame : bodies("fire")) flame->set_position({-200, -100});
  frames(40);
  EXPECT_NEAR(flyer.zivot, 94, 2);
}

TEST_F(Officers, TheJetPackHoldsItsHeightUntilFireBringsItDown) {
  play({.markers = marker("obj_police02_h27_t27_r27_n27_lietanie_opak", {15, -9}),
        .day = kRooftopsDay,
        .counters = R"("eaten")"});
  const BodyPtr flyer = bodies("police").at(0);
  const double height = record(flyer).povodna_vyska.value();
  for (int frame = 0; frame < 48; ++frame) {
    frames(1);
    ASSERT_NEAR(flyer->position().y, height, 3.5);
  }

  // The right thumb follows him, and the left one turns the dinosaur when he has got behind it.
  for (int frame = 0; frame < 1500 && record(flyer).pilko; ++frame) {
    const double ahead = flyer->position().x - cart().position().x;
    // Steer toward him when he is behind or more than 17 away: at 6 to the left of a dinosaur
    // facing right, -6 * 1 is below 0, so it turns left.
    const bool chase = ahead * game.dinosaur.znamienko < 0 || std::abs(ahead) > 17;
    chase ? steer(ahead > 0 ? kRight : kLeft) : let_go();
    const Vec2 mouth{game.jaw.noha1_x_dino, game.jaw.noha1_y_dino};
    const Vec2 line = record(flyer).position() - mouth;
    // Carries the line from mouth to flyer on to mouseX2. From a mouth at (100, 200) past a flyer
    // at (200, 150), an x of 300 gives y = 200 - 50 * 200 / 100 = 100, and the thumb then moves
    // (100 - 240) / 4 = -35.
    const double aim_y = mouth.y + line.y * (game.controls.mouseX2 - mouth.x) / line.x;
    gape(std::clamp((aim_y - 240) / 4, -80.0, 80.0));
    frames(1);
  }
  ASSERT_TRUE(record(flyer).pilko2)
      << record(flyer).zivot << " life against " << game.dinosaur.zivot;
  frames(60);
  EXPECT_EQ(figure(flyer).label(), "death_leg3");
  // About the height at which officer() stands the others, so he has come all the way down.
  EXPECT_NEAR(flyer->position().y, -1.2, 0.1);
}

}  // namespace
}  // namespace game
