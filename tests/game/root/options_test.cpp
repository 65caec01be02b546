/*
 * Works the options dialog, opened from the menu or from a running level, and the corner buttons
 * that switch music and effects. Each setting is followed to where it takes effect: channel
 * volumes, stage quality, the store and the frames its control shows. Inside a level the dialog
 * also acts as the pause, so the level's counters tell whether time stood still.
 */
#include <gmock/gmock.h>

#include "front_end_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class Options : public FrontEndTest {
 protected:
  Clip& control(std::string_view name) { return front.options_menu->get(name); }
  void press(std::string_view name) { tap(control(name).global_position()); }

  // Starts a level and opens the dialog over it. A failed ASSERT returns from this helper alone,
  // and the calling test runs on.
  void pause_a_level() {
    open();
    raise_curtain();
    tap("menu1.menu_nev");
    ASSERT_TRUE(front.options_menu->on_stage());
  }
};

TEST_F(Options, TheOpenDialogSleepsAndTakesEveryPress) {
  seconds(3);
  tap("options_nev");
  EXPECT_FALSE(front.options_menu->find("restart_mc"));
  // Uses up the redraw that opening asked for, so the check after the taps sees only what came
  // later. With nothing due either, the open dialog costs no work.
  EXPECT_TRUE(runtime.stage->take_redraw());
  EXPECT_FALSE(runtime.next_due_ms());

  for (const auto beneath : {"play_nev", "how_nev", "hudba5_nev"}) tap(beneath);
  seconds(1);
  EXPECT_FALSE(runtime.stage->take_redraw());
  EXPECT_EQ(front.options_menu->x(), 320);
  EXPECT_EQ(saved("hudba"), 1);

  press("main_menu");
  EXPECT_FALSE(front.options_menu->on_stage());
  EXPECT_EQ(runtime.stage->frame_rate, 24);
  tap("options_nev");
  press("choose");
  EXPECT_EQ(runtime.lifecycle.exit_code, 0);
}

TEST_F(Options, SettingsApplyAtOnceAndAreKept) {
  seconds(3);
  tap("options_nev");
  for (const auto name : {"music", "sound_effects", "middle"}) {
    // Clears what is pending, so that a redraw found after the press was caused by that press.
    runtime.stage->take_redraw();
    press(name);
    EXPECT_TRUE(runtime.stage->take_redraw()) << name;
  }
  EXPECT_EQ(game.audio.melodia1_ch.transform().volume, 0);
  EXPECT_EQ(game.audio.zvuk_ch.transform().volume, 0);
  EXPECT_EQ(runtime.stage->quality, platform::Quality::kMedium);
  EXPECT_EQ(saved("hudba"), 0);
  EXPECT_EQ(saved("efekty"), 0);
  press("close1");

  arrive_at_main_menu();
  // Arriving at the menu puts the stage on low quality, yet the choice is kept: the middle control
  // is on frame 4 below and the high one on 1.
  EXPECT_EQ(runtime.stage->quality, platform::Quality::kLow);
  EXPECT_EQ(clip("hudba5").frame(), 2);
  // Switches effects on again but leaves music off, so the two controls must differ: frame 3 for
  // on and frame 1 for off.
  tap("efekty5_nev");
  tap("options_nev");
  EXPECT_EQ(control("music").frame(), 1);
  EXPECT_EQ(control("sound_effects").frame(), 3);
  EXPECT_EQ(control("middle").frame(), 4);
  EXPECT_EQ(control("high").frame(), 1);
}

TEST_F(Options, AnEarlyMusicToggleLeavesOneMenuTune) {
  // Both taps come before the menu tune is due to start by itself. That later start must not add a
  // second copy.
  tap("hudba5_nev");
  tap("hudba5_nev");
  EXPECT_THAT(tunes(), ElementsAre("melodia1"));
  seconds(3);
  EXPECT_THAT(tunes(), ElementsAre("melodia1"));
}

TEST_F(Options, ThePauseHoldsTheLevelUntilClosedOrRestarted) {
  pause_a_level();
  const int paused_at = game.counters.casovac;
  const int time_bonus = game.session.sekunda;
  seconds(2);
  EXPECT_EQ(game.counters.casovac, paused_at);
  EXPECT_EQ(game.session.sekunda, time_bonus);
  press("close1");
  seconds(1);
  // The counter goes up by one a frame, so a second at 24 frames adds 24, give or take the frame
  // at the edge.
  EXPECT_NEAR(game.counters.casovac, paused_at + 24, 1);
  EXPECT_LT(game.session.sekunda, time_bonus);

  tap("menu1.menu_nev");
  press("restart_mc");
  frames(5);
  EXPECT_NEAR(game.counters.casovac, 5, 1);
  EXPECT_THAT(tunes(), ElementsAre("melodia2"));
}

TEST_F(Options, LeavingALevelKeepsThePlaceInItsTune) {
  pause_a_level();
  seconds(4);
  press("main_menu");
  EXPECT_THAT(runtime.mixer.loops(), ElementsAre("melodia1"));
  EXPECT_NEAR(front.pozicia_melodia2, 6000, 100);
  seconds(1.1);
  EXPECT_TRUE(in_view("play_nev"));
}

TEST_F(Options, EffectsComeBackOnLoopsThatNoChannelHolds) {
  open();
  raise_curtain();
  // As two guns of a boss: the second takes the engine channel and the first plays on.
  Audio& audio = game.audio;
  audio.run_engine(Snd::truck_idle_snd, {.volume = 0.5});
  const SoundChannel first = audio.truck_idle_ch;
  audio.run_engine(Snd::truck_idle_snd, audio.transform2);
  tap("efekty5_nev");
  // The named channel now holds the second loop, so silencing has to reach the first one too.
  EXPECT_EQ(first.transform().volume, 0);
  // One that starts in the silence keeps quiet until it ends.
  const SoundChannel later = audio.loop(Snd::fire_snd, {.volume = 0.25});
  EXPECT_EQ(later.transform().volume, 0);

  tap("efekty5_nev");
  // Each loop returns to the volume it asked for, not to a common one: 0.5, 0.25 and 1. The first
  // was only silenced, never stopped.
  EXPECT_EQ(first.transform().volume, 0.5);
  EXPECT_EQ(later.transform().volume, 0.25);
  EXPECT_EQ(audio.truck_idle_ch.transform().volume, 1);
  EXPECT_TRUE(first.playing());
}

TEST_F(Options, TheCornerButtonsWinOverTheSticksWhichCoverTheRest) {
  open();
  raise_curtain();
  tap("hudba5_nev");
  tap("efekty5_nev");
  EXPECT_EQ(saved("hudba"), 0);
  EXPECT_EQ(saved("efekty"), 0);
  tap("rest1.rest");
  EXPECT_EQ(game.counters.casovac, 0);

  raise_curtain();
  // The stage is split at x = 450: a finger at 449 moves the left stick under it and one at 451
  // the right. Lifting it each time makes the next point a new press.
  for (const Vec2 point : {Vec2{1, 1}, {449, 240}, {451, 240}, {570, 5}, {799, 62}, {799, 479}}) {
    runtime.input.finger_down(0, point);
    EXPECT_EQ(clip(point.x < 450 ? "ovladanie.joy" : "ovladanie.joy2").x(), point.x);
    runtime.input.finger_up(0, point);
  }
}

}  // namespace
}  // namespace game
