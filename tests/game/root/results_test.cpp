/*
 * Plays the two endings of a day, won and failed, and checks what the panel shows, what is
 * recorded and where its buttons lead. A win is staged by writing the counters and the session
 * directly and letting the tally run, so scores are known in advance. The store lives on between
 * wins within one test, and later wins are judged against earlier ones.
 */
#include <gmock/gmock.h>

#include "front_end_fixture.h"
#include "game/play/failure.h"

namespace game {
namespace {

class Results : public FrontEndTest {
 protected:
  // Paths here start at the panel and not at the root.
  Clip& on_panel(std::string_view path) { return game.hud.well_done->get(path); }
  void press(std::string_view path) { tap(on_panel(path).global_position()); }

  /// Wins a day on the spot, with a time bonus that is worth 600, and sits out the tally.
  void win(int day, int score, int stars = 0) {
    open({.day = day});
    raise_curtain();
    game.counters.bonus = score;
    game.counters.pocet_hviezd = stars;
    game.counters.pocet_ludi = game.counters.pocet_eaten = 1;
    game.session.sekunda = 537;
    game.level.boss_level = true;
    game.player().meno = "next_level";
    seconds(3.5);
    // The buttons are pressed right after this, so the panel must have come to rest first.
    ASSERT_TRUE(game.level.well_done_vybehlo);
  }
};

TEST_F(Results, ScoreAndStarsAreRecordsOfTheirOwn) {
  // The rows build on each other, each score being 600 above the points given. Row 2 repeats 1500
  // but raises the stars, row 3 raises the score and keeps 2 stars, row 4 does the reverse, and
  // day 4 starts with records of its own.
  const struct {
    int day, score, stars;
    std::string_view line;
    int best_score, best_stars;
  } wins[] = {
      {3, 900, 1, "SCORE:  1500", 1500, 1},
      {3, 900, 2, "SCORE:  1500", 1500, 2},
      {3, 1000, 0, "SCORE: 1600\nnew record!", 1600, 2},
      {3, 100, 4, "SCORE:  700", 1600, 4},
      {4, 900, 0, "SCORE: 1500", 1500, 0},
  };
  for (const auto& row : wins) {
    SCOPED_TRACE(row.line);
    win(row.day, row.score, row.stars);
    EXPECT_EQ(text("text_bonus"), row.line);
    EXPECT_EQ(saved(store_key::skore(row.day)), row.best_score);
    EXPECT_EQ(saved(store_key::hviezdy(row.day)), row.best_stars);
    for (int star = 1; star <= 3; ++star) {
      // A star that was earned has come down to a positive y. The panel has three, so a count of 4
      // shows them all.
      EXPECT_EQ(on_panel("hviezda" + std::to_string(star)).y() > 0, star <= row.stars);
    }
  }
}

TEST_F(Results, ContinueGoesOnFromTheFurthestLevelAndElseToTheList) {
  win(1, 0, 2);
  press("well_done_nevid");
  EXPECT_TRUE(in_level(2));
  EXPECT_EQ(saved("levelik"), 2);
  EXPECT_EQ(saved("hviezdy1"), 0) << "a win without points is not recorded";
  EXPECT_EQ(adverts, 0);

  win(1, 100);
  press("restart_nevid");
  EXPECT_TRUE(in_level(1));
  EXPECT_FALSE(game.level.well_done_vybehlo);

  // Level 2 is already open, so winning day 1 again is no longer the furthest win and continuing
  // leads to the list.
  win(1, 100);
  press("well_done_nevid");
  seconds(1);
  EXPECT_TRUE(in_view("back_nev"));
  EXPECT_EQ(saved("levelik"), 2);
  EXPECT_EQ(adverts, 1);
  EXPECT_THAT(tunes(), testing::ElementsAre("melodia2"));

  win(16, 100);
  press("well_done_nevid");
  seconds(1.1);
  EXPECT_TRUE(in_view("play_nev"));
  EXPECT_EQ(saved("levelik"), 17);
}

TEST_F(Results, TheKeyShowsTheBadgesEarnedAndGivesTheScoreBack) {
  // Puts day 3 behind the furthest level, which is why continuing at the end leads to the list and
  // not to day 4.
  game.so9.set_int("levelik", 7);
  win(3, 100);
  press("klucik");
  const Clip& page = on_panel("klucik.ach_page");
  EXPECT_EQ(page.get("ach2").alpha(), 1);
  EXPECT_EQ(page.get("ach3").alpha(), 0.2);
  EXPECT_FALSE(page.get("no_ach").visible());
  press("well_done_nevid");
  ASSERT_TRUE(in_level(3)) << "the page shields the buttons beneath it";

  press("klucik.ach_page.close1");
  EXPECT_GT(root->index_of(*game.hud.text_bonus), root->index_of(*game.hud.well_done));
  press("well_done_nevid");
  EXPECT_EQ(root->frame(), kMenuFrame);
}

TEST_F(Results, TheFailedScreensButtonsTakeOnlyATapOnceTheyAreInPlace) {
  open({.day = 1});
  raise_curtain();
  ukaz_failed(game, "you_died");
  // Halfway through the failed screen's buttons sliding in.
  seconds(0.95);
  // Aims at where the button is at this moment, so the tap does land on it and is ignored only
  // because it is still moving.
  tap(clip("re.restartuj_ma").global_bounds().centre());
  seconds(0.5);
  EXPECT_TRUE(game.level.restart_vybehnuty) << "a tap as the button slid in restarted";
  tap("re.restartuj_ma");
  seconds(0.1);
  EXPECT_FALSE(game.level.restart_vybehnuty);
}

}  // namespace
}  // namespace game
