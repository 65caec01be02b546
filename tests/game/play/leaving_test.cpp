/*
 * Ends or interrupts a level at awkward moments and checks what is left of its sounds, score and
 * screen colour. The tests set up a noisy or a won level, leave it by pause, reset or menu, and
 * then look at the mixer, the stored scores and the panel.
 */
#include <gmock/gmock.h>

#include "game/play/level_control.h"
#include "game/play/screen_effects.h"
#include "game/play/thumbs.h"
#include "game/root/sound_switches.h"

namespace game {
namespace {

using testing::Each;
using testing::IsSupersetOf;
using testing::StartsWith;

/// What a level must not leave behind when it is paused, left or silenced.
class Leaving : public Thumbs {
 protected:
  /// The breath, and two engines of which the second has taken the first one's channel.
  void make_a_din() {
    play({.markers = marker("obj_auto03", {200, -2}) + "," + marker("obj_tank01", {150, -1.8})});
    game.fire.horenie_pocet = game.fire.horenie_pocet_povodne = 500;
    gape();
    frames(15);
    // "truck_idle" is listed twice because both engines must be looping, including the one whose
    // channel the game no longer holds.
    ASSERT_THAT(runtime.mixer.loops(), IsSupersetOf({"fire_zvuk", "truck_idle", "truck_idle"}));
  }
  // Fakes a finished day with one person present and eaten; renaming the player to "next_level"
  // triggers the win on the next frame.
  void win() {
    game.counters.bonus = 100;
    game.counters.pocet_ludi = game.counters.pocet_eaten = 1;
    game.level.boss_level = true;
    game.player().meno = "next_level";
    frames(1);
    ASSERT_TRUE(game.level.well_done_vybehlo);
  }
};

TEST_F(Leaving, OnlyTheMusicLoopsOnAfterAPauseOrATeardown) {
  for (const auto leave : {menu_nev_vykonaj, resetuj}) {
    make_a_din();
    leave(game);
    EXPECT_THAT(runtime.mixer.loops(), Each(StartsWith("melodia")));
    // Shuts the mouth that make_a_din opened, so that the second round starts without a held
    // breath.
    snap();
  }
}

TEST_F(Leaving, ACurtainTakenDownEarlyGivesTheSoundBack) {
  open();
  frames(5);
  ASSERT_EQ(runtime.mixer.volume(), 0);
  menucko_click(game);
  EXPECT_EQ(runtime.mixer.volume(), 1);
}

TEST_F(Leaving, ATallyLeftHalfWayRecordsNothing) {
  play({.day = 3});
  win();
  // The menu has to be clicked while the bonus timer is still running, otherwise the tally might
  // already be over.
  ASSERT_TRUE(frames_until([&] { return game.timers.bonus_cas.running(); }, 48));
  menucko_click(game);
  frames(48);
  for (int day = 1; day <= kLevelCount; ++day) {
    EXPECT_EQ(game.so9.get_int(store_key::skore(day)), 0) << day;
  }
}

TEST_F(Leaving, AnEscapeAfterTheWinLeavesTheScoreOnThePanel) {
  play();
  win();
  make("bomba_250", {game.level.hranica_prava_x + 1, -1});
  record(bodies("clovek")[0]).aktivitka = true;
  frames(2);
  ASSERT_TRUE(game.level.restart_vybehnuty);
  EXPECT_TRUE(game.hud.text_bonus->visible());
}

TEST_F(Leaving, APauseDoesNotFreezeTheGoalsFlicker) {
  play();
  ach_ukaz(game);
  ASSERT_NE(runtime.stage->colour(), platform::ColourEffect{});
  menu_nev_vykonaj(game);
  // Looks at several frames, since a flicker that was still running could show the plain colour at
  // one of them.
  for (int frame = 0; frame < 12; ++frame) {
    EXPECT_EQ(runtime.stage->colour(), platform::ColourEffect{});
    frames(1);
  }
}

TEST_F(Leaving, SwitchingTheEffectsOffSilencesEveryEngine) {
  play();
  make("tank01", {150, -1.8});
  // Copied before more engines are made, so that the tank's own channel can still be asked for its
  // volume afterwards.
  const SoundChannel displaced = game.audio.truck_idle_ch;
  make("stihacka01", {-90, -14});
  make("ufo01", {150, -20});
  switch_effects(root->front_end(), false);
  EXPECT_EQ(displaced.transform().volume, 0);
  EXPECT_EQ(game.audio.transform3.volume, 0);

  // The switch has to outlast the level: an engine made by a fresh start must be silent too.
  open({.markers = marker("obj_stihacka01", {-90, -14})});
  EXPECT_EQ(game.audio.transform3.volume, 0);
}

}  // namespace
}  // namespace game
