/*
 * Drives street people through their states and reads each state back as the label of the figure
 * inside the body's record. The fixture makes a person already in a given state, and the tests
 * then move the dinosaur, shake the ground or set injury fields and wait for the label to change.
 * Distances are counted from the dinosaur, which starts near x = 0, so a person's x doubles as the
 * distance.
 */
#include "game/model/figure.h"
#include "game/play/thumbs.h"

namespace game {
namespace {

class Civilians : public Thumbs {
 protected:
  /// Someone standing on the street, facing right.
  BodyPtr person(std::string_view label, double x) {
    // The digits pick the looks and the label at the end picks the starting state, so any label of
    // the figure can be tested without playing up to it.
    BodyPtr body = make("clovek01_h07_t08_r09_n10_" + std::string(label), {x, -1.21});
    // Gives the new person time to react to the dinosaur, so callers may find the label already
    // changed.
    frames(2);
    return body;
  }
  static Clip& figure(const BodyPtr& body) { return record(body).get("mc"); }
  bool comes_to(const BodyPtr& body, std::string_view label, int most) {
    return frames_until([&] { return figure(body).label() == label; }, most);
  }
  void put_dinosaur(double x) { cart().set_position({x, cart().position().y}); }
};

TEST_F(Civilians, WaitUnseenThenFleeAsFarAsTheyAreWatched) {
  play({.markers = marker("obj_clovek01_h07_t08_r09_n10_idle", {60, -1.21})});
  const BodyPtr runner = bodies("clovek").at(0);
  EXPECT_EQ(figure(runner).label(), "stand");
  EXPECT_EQ(figure(runner).get("head").frame(), 7);
  EXPECT_EQ(figure(runner).get("hand_back").frame(), 9);
  EXPECT_EQ(figure(runner).get("foot_front").frame(), 10);

  put_dinosaur(48);
  ASSERT_TRUE(comes_to(runner, "run", 5));
  frames(120);
  // The runner halts about 34 from the dinosaur, here at 48 + 34 = 82, while its figure stays on
  // "run".
  EXPECT_NEAR(runner->position().x, 48 + 34, 1);
  EXPECT_EQ(figure(runner).label(), "run") << "halting out of range is no crash";
}

TEST_F(Civilians, EachPastimeEndsAtItsOwnDistance) {
  const struct {
    std::string_view label;
    double distance;
    std::string_view then;
  } cases[] = {{"pivo", 6, "run"},      {"kava", 10, "run"},    {"fotograf", 10, "run"},
               {"grabLoop", 12, "run"}, {"attack2", 16, "run"}, {"cupenie", 10, "crawl"}};
  play();
  for (const auto& [label, distance, then] : cases) {
    // Half a unit on either side of the limit: for "pivo" at 6, the person at 6.5 goes on and the
    // one at 5.5 runs.
    const BodyPtr calm = person(label, distance + 0.5);
    const BodyPtr scared = person(label, distance - 0.5);
    EXPECT_EQ(figure(calm).label(), label);
    EXPECT_EQ(figure(scared).label(), then) << label;
  }
}

TEST_F(Civilians, EveryFallLeadsBackToRunningOrCrawling) {
  play();
  for (const auto* fall : {"stumble_back1_loop", "stumble_back2_loop", "death_body1", "death_head1",
                           "death_leg1", "death_head3_end", "land", "sed", "stoj"}) {
    const BodyPtr fallen = person(fall, 12);
    // Everyone starts at 12, so passing 14 proves a recovery; those who can't get up count by
    // their crawling label instead.
    const auto moving = [&] { return fallen->position().x > 14; };
    EXPECT_TRUE(frames_until(moving, 600) || figure(fallen).label() == "death_crawler")
        << fall << " ends in " << figure(fallen).label();
  }
}

TEST_F(Civilians, ARunnerWhoHitsAWallLiesUntilTheDinosaurLeaves) {
  play({.markers = marker("k1_01", {17, -2}, {1, 4})});
  const BodyPtr runner = person("run", 10);
  ASSERT_TRUE(comes_to(runner, "death_head2_end", 60));
  frames(100);
  EXPECT_EQ(figure(runner).label(), "death_head2_end");
  // A hundred frames with the dinosaur near did not raise the runner, so the distance gained here
  // is what does.
  put_dinosaur(-6);
  EXPECT_TRUE(comes_to(runner, "idle", 3));
}

TEST_F(Civilians, AQuakeStunsForLongerThanAKnock) {
  play();
  const auto frames_dazed = [&](const BodyPtr& body) {
    int count = 0;
    // Counts the frames spent in "rise_medzi" and stops once the person goes on to
    // "rise_pokracuj". The cap of 200 ends the loop if that never comes.
    for (int frame = 0; frame < 200 && figure(body).label() != "rise_pokracuj"; ++frame) {
      if (figure(body).label() == "rise_medzi") ++count;
      frames(1);
    }
    return count;
  };
  EXPECT_LE(frames_dazed(person("death_leg1", 11)), 1);

  const BodyPtr shaken = person("fotograf", 11);
  // The quake is switched on for a single frame; left on, it could strike again and spoil the
  // count.
  game.camera.zemetras2.megajump = true;
  frames(1);
  game.camera.zemetras2.megajump = false;
  EXPECT_EQ(figure(shaken).label(), "death_leg1");
  const int dazed = frames_dazed(shaken);
  EXPECT_GE(dazed, 60);
  EXPECT_LE(dazed, 100);
}

TEST_F(Civilians, SixHitsOrFireFellAPersonForGoodButNoSheep) {
  play();
  const BodyPtr struck = person("pivo", 12);
  const BodyPtr burnt = person("pivo", 13);
  const BodyPtr sheep = person("ovecka", 14);
  // The sheep gets the same six hits and is told to fall as well, so keeping its label shows that
  // neither affects it.
  record(struck).pocet_zasahov_kamenom = record(sheep).pocet_zasahov_kamenom = 6;
  record(sheep).spadni = true;
  record(burnt).spadnuty = record(burnt).zhoreny = true;
  frames(1);
  EXPECT_EQ(figure(burnt).label(), "death_leg2");
  frames(100);
  EXPECT_EQ(figure(struck).label(), "death_leg3");
  EXPECT_EQ(figure(burnt).label(), "death_leg3");
  // Struck and burnt end in the same pose, and the colour of the head tells them apart.
  EXPECT_EQ(figure(burnt).get("head").colour(), platform::ColourEffect::brightness(0.15));
  EXPECT_EQ(figure(struck).get("head").colour(), platform::ColourEffect{});
  EXPECT_EQ(figure(sheep).label(), "ovecka");
}

TEST_F(Civilians, OnlyTheLivingEscape) {
  play();
  game.level.hranica_prava_x = 15;
  const BodyPtr lying = person("death_leg3", 16);
  // Someone placed beyond the border at 15 is put back to 14, one unit inside, without failing the
  // day.
  EXPECT_NEAR(lying->position().x, 14, 0.01);
  EXPECT_FALSE(game.level.restart_vybehnuty);

  // Comes after the check that nobody has escaped, because this runner sets the flag.
  person("run", 12);
  ASSERT_TRUE(frames_until([&] { return game.level.restart_vybehnuty; }, 30));
  EXPECT_EQ(game.hud.failed->label(), "food_escaped");
}

}  // namespace
}  // namespace game
