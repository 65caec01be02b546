/*
 * Drives the menu frame by touches and simulated time, then checks what is in view, which tunes
 * play and what the store would give the next run. Both suite names are aliases of one fixture, so
 * they differ only in how a result is reported. A test either goes on from the first arrival,
 * waiting just over a second until the buttons answer, or edits the store first and then arrives
 * at the list, so that the values are there to be read.
 */
#include <gmock/gmock.h>

#include "front_end_fixture.h"
#include "game/root/console.h"

namespace game {
namespace {

using testing::ElementsAre;
using MainMenu = FrontEndTest;
using LevelList = FrontEndTest;

// Gives the path of a level's card, so card(10) is "levelky_mc.mc.tlac10". Tests append the name
// of a child, such as ".skrt", to look inside the card.
std::string card(int level) { return "levelky_mc.mc.tlac" + std::to_string(level); }

TEST_F(MainMenu, AFirstRunLandsRoarsAndLeadsToDayOne) {
  EXPECT_EQ(runtime.stage->frame_rate, 24);
  EXPECT_EQ(saved("levelik"), 1);
  EXPECT_EQ(saved("hviezdy24"), 0);
  EXPECT_FALSE(in_view("iko2"));

  seconds(0.6);
  tap("play_nev");
  EXPECT_FALSE(in_view("back_nev")) << "nothing answers in the first second";
  // Brings the time to about 1.6 s, when the dino has run through its frames but the tune has not
  // begun; one second more brings the tune in.
  seconds(1);
  EXPECT_TRUE(clip("obrazok.dino").at_last_frame());
  EXPECT_THAT(tunes(), ElementsAre());
  seconds(1);
  EXPECT_THAT(tunes(), ElementsAre("melodia1"));

  tap("play_nev");
  // The list has taken over by now while the menu tune is still fading, below 0.1 but not gone.
  // Only after the further 1.2 s is the second tune alone and at full volume.
  seconds(4);
  EXPECT_FALSE(in_view("play_nev"));
  EXPECT_LT(game.audio.melodia1_ch.transform().volume, 0.1);
  seconds(1.2);
  EXPECT_THAT(tunes(), ElementsAre("melodia2"));
  EXPECT_EQ(game.audio.melodia2_ch.transform().volume, 1);

  tap(card(1));
  EXPECT_TRUE(in_level(1));
  EXPECT_FALSE(root->find("obrazok"));
}

TEST_F(MainMenu, ComesBackBrightAfterAGlanceAtTheList) {
  seconds(1.1);
  tap("play_nev");
  // Turns back long before the move to the list is over, so colour and position must return to
  // their resting values from somewhere on the way.
  seconds(0.25);
  tap("back_nev");
  seconds(4);
  EXPECT_EQ(clip("obrazok").colour(), platform::ColourEffect{});
  EXPECT_EQ(clip("obrazok").y(), 240);
  EXPECT_TRUE(in_view("play_nev"));
  EXPECT_FALSE(in_view("more_nev"));
  EXPECT_FALSE(in_view(card(1)));
}

TEST_F(MainMenu, AHoveredButtonGrowsTogetherWithItsHitSquare) {
  seconds(2);
  for (const std::string button : {"play", "options", "how"}) {
    const Clip& square = clip(button + "_nev");
    // The squares have a resting scale of their own, so the growth is checked as a factor of it: a
    // square resting at 3 would have to reach 3.3.
    const Vec2 rest{square.scale_x(), square.scale_y()};
    for (const double scale : {1.1, 1.0}) {
      // Points at the button for 1.1 and at an empty spot for 1.0, so each button is seen to grow
      // and then to shrink back.
      runtime.input.hover(scale > 1 ? middle_of(button + "_nev") : Vec2{450, 20});
      seconds(0.2);
      EXPECT_DOUBLE_EQ(clip(button + "1").scale_x(), scale) << button;
      EXPECT_DOUBLE_EQ(square.scale_x(), rest.x * scale) << button;
      EXPECT_DOUBLE_EQ(square.scale_y(), rest.y * scale) << button;
    }
  }
}

TEST_F(MainMenu, TheFootprintSaysForAMomentThatThereIsNothingToShow) {
  seconds(1.1);
  const auto& caption = clip("more1").get_text("nothing_to_show");
  EXPECT_EQ(caption.alpha(), 0) << "hidden until pressed";
  tap("more_nev");
  seconds(0.5);
  EXPECT_EQ(caption.alpha(), 1);
  seconds(2);
  EXPECT_EQ(caption.alpha(), 0);
}

TEST_F(MainMenu, TheHowToPagesTeachTheControlsInUse) {
  seconds(1.1);
  EXPECT_EQ(clip("more1").frame(), 2) << "with no maker's server there is nothing to show";
  for (const bool touch : {false, true}) {
    runtime.input.touch_screen = touch;
    tap("how_nev");
    for (int page = 1; page <= 3; ++page) {
      SCOPED_TRACE(page);
      for (const auto lesson : {"how_menu.left", "how_menu.right"}) {
        EXPECT_EQ(clip(lesson).frame(), touch ? 2 : 1) << lesson;
      }
      // Turns to the next page once both lessons are checked. On page 3 the press changes nothing,
      // and the panel is then closed before the other kind of control is tried.
      tap(Vec2{510, 438});
    }
    tap("how_menu.close2");
  }
}

TEST_F(MainMenu, ADamagedStoreGetsOnlyWhatItLacks) {
  // Neither "loud" nor "many" is a number, so these two keys fall back to 1 and 0, while the sound
  // 700 stays. The total of 700 shows that the bad score counts as nothing.
  game.so9.set_text("hudba", "loud");
  game.so9.set_text("skore2", "many");
  game.so9.set_int("skore3", 700);
  arrive_at_list(7);
  EXPECT_EQ(saved("hudba"), 1);
  EXPECT_EQ(saved("skore2"), 0);
  EXPECT_EQ(saved("levelik"), 7);
  EXPECT_EQ(text("skorko.skorko2"), "score total:\n700");
  EXPECT_TRUE(in_view("iko2"));
}

TEST_F(MainMenu, TheHowToPanelPagesShieldsTheMenuAndRemembersAShortcut) {
  const Vec2 next{510, 438}, previous{290, 438}, how_button{149, 411};
  seconds(1.1);
  tap(how_button);
  // Starts on page 1 and presses next once more than there are pages, which must stay on 3 and not
  // wrap round.
  for (const auto& [point, page] : {std::pair{next, 2}, {next, 3}, {next, 3}, {previous, 2}}) {
    tap(point);
    EXPECT_EQ(clip("how_menu").frame(), page);
  }
  // The play button lies beneath the panel, so a close button still in view shows that the tap
  // went no further.
  tap("play_nev");
  EXPECT_TRUE(in_view("how_menu.close2"));

  tap("how_menu.close2");
  tap("how_nev.megajump_btn");
  EXPECT_EQ(clip("how_menu").frame(), 3);
  tap("how_menu.close2");
  EXPECT_FALSE(in_view("how_menu"));
  tap(how_button);
  EXPECT_EQ(clip("how_menu").frame(), 3);
  EXPECT_EQ(saved("levelik"), 1);
}

TEST_F(MainMenu, TheConsoleShowsOnlyWhenSwitchedOnAndATapEmptiesIt) {
  game::log(front, "unseen");
  EXPECT_FALSE(front.log_txt->on_stage());
  front.ukaz_konzolu = true;
  game::log(front, "one");
  game::log(front, "two");
  // The line logged before the switch was turned on is missing here: it was dropped, not held back
  // for later.
  EXPECT_EQ(front.log_txt->text(), "one\ntwo\n");
  tap({5, 5});
  EXPECT_EQ(front.log_txt->text(), "");
}

TEST_F(LevelList, ShowsProgressAndOpensOnlyUnlockedLevels) {
  // Stars are set before the arrival that shows them. Their sum, 2 + 4, is the total of 6 expected
  // below.
  game.so9.set_int("hviezdy9", 2);
  game.so9.set_int("hviezdy1", 4);
  arrive_at_list(9);
  // One page is 603 wide, and level 9 is on the second, so the strip stands one width to the left.
  EXPECT_EQ(clip("levelky_mc.mc").x(), -603);
  EXPECT_EQ(text("skorko.hviezdy_txt"), "6");
  EXPECT_TRUE(in_view(card(9) + ".hviezdy.h2"));
  EXPECT_FALSE(in_view(card(9) + ".hviezdy.h3"));
  EXPECT_FALSE(in_view(card(9) + ".skrt"));
  EXPECT_TRUE(in_view(card(10) + ".skrt"));
  EXPECT_FALSE(in_view("reset_nev"));
  EXPECT_FALSE(in_view("play_nev"));

  tap(card(10));
  EXPECT_EQ(root->frame(), kMenuFrame);
  tap(card(9));
  EXPECT_TRUE(in_level(9));
}

TEST_F(LevelList, ArrowsAndSwipesTurnOnePageAtATime) {
  // Page 1 puts the strip at 0, page 2 at -603 and page 3 at -1206. The arrow that has no page to
  // lead to is dimmed to 0.2.
  const auto expect_page = [this](int page) {
    EXPECT_NEAR(clip("levelky_mc.mc").x(), -603 * (page - 1), 0.01);
    EXPECT_EQ(clip("levelky_mc.posuvnik").frame(), page);
    EXPECT_EQ(clip("levelky_mc.dolava").alpha(), page == 1 ? 0.2 : 1);
    EXPECT_EQ(clip("levelky_mc.doprava").alpha(), page == 3 ? 0.2 : 1);
  };
  arrive_at_list(8);
  for (const auto& [arrow, page] :
       {std::pair{"dolava", 1}, {"doprava", 2}, {"doprava", 3}, {"doprava", 3}, {"dolava", 2}}) {
    tap(std::string("levelky_mc.") + arrow);
    seconds(0.6);
    expect_page(page);
  }
  // The last two begin and end on an open level's card.
  for (const auto& [dx, page] :
       {std::pair{-25, 2}, {-300, 3}, {-100, 3}, {460, 2}, {40, 1}, {200, 1}, {8, 1}}) {
    // The rows go on from page 2, where the arrows ended. A drag of 25 is too short to turn, 40 is
    // enough, 460 still turns a single page, and drags past either end stay put.
    SCOPED_TRACE(dx);
    swipe({329, 170}, dx);
    // A swipe taken for a tap would open a level and leave no list for the remaining rows, so this
    // stops the test.
    ASSERT_EQ(root->frame(), kMenuFrame);
    expect_page(page);
  }
}

TEST_F(LevelList, UnlockAllOpensEverySlotAndTheSpareOnesLeadHome) {
  seconds(1.1);
  tap("how_nev");
  tap("how_menu.cheat_btn");
  EXPECT_EQ(saved("levelik"), 25);
  // The total fits 24 slots with three stars in each.
  EXPECT_EQ(text("skorko.hviezdy_txt"), "72");
  EXPECT_TRUE(clip(card(1) + ".hviezdy").visible());

  for (const int slot : {17, 24}) {
    arrive_at_list(25);
    tap(card(slot));
    seconds(1.1);
    EXPECT_TRUE(in_view("play_nev")) << slot;
  }
}

TEST_F(LevelList, ProgressIsWipedOnlyOnYes) {
  game.so9.set_int("skore5", 900);
  game.so9.set_int("hviezdy5", 3);
  game.so9.set_int("hudba", 0);
  arrive_at_list(12);
  tap("reset_nev");
  // The question is reached through `front`, so its buttons are tapped at their place on the stage
  // and not by a path.
  tap(front.otazka->get("no_nev").global_position());
  EXPECT_FALSE(front.otazka->on_stage());
  EXPECT_EQ(saved("skore5"), 900);

  tap("reset_nev");
  tap(front.otazka->get("yes_nev").global_position());
  EXPECT_EQ(saved("skore5"), 0);
  EXPECT_EQ(saved("hviezdy5"), 0);
  EXPECT_EQ(saved("levelik"), 1);
  // The music setting was put at 0 beforehand because 1 is its default: a wipe that took the
  // settings too would show here.
  EXPECT_EQ(saved("hudba"), 0);
  EXPECT_FALSE(in_view("skorko.hviezda"));
  EXPECT_TRUE(in_view(card(9) + ".skrt"));
  tap(card(9));
  EXPECT_EQ(root->frame(), kMenuFrame);

  tap("reset_nev");
  // Leaving the list must take the open question away with it.
  tap("back_nev");
  EXPECT_FALSE(front.otazka->on_stage());
}

}  // namespace
}  // namespace game
