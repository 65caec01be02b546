// Random touches, back keys and focus changes through the whole app. It finds most under the
// sanitizers; TUNDRAFOX_MONKEY_FRAMES and TUNDRAFOX_MONKEY_SEED make a longer or another run.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "drive/driver.h"
#include "support/temp_dir.h"

namespace drive {
namespace {

using platform::Vec2;

// Blind taps would rarely find these.
constexpr std::string_view kButtons[] = {
    "rest1.rest",         "menu1.menu_nev",     "re.restartuj_ma",
    "re.menu_nevid",      "efekty5_nev",        "hudba5_nev",
    "play_nev",           "options_nev",        "how_nev",
    "back_nev",           "reset_nev",          "how_menu.close2",
    "how_menu.cheat_btn", "levelky_mc.doprava", "levelky_mc.dolava"};
// Names are drawn evenly, so the three entries of close1 give it 3 chances in 8. The dialog shuts
// often enough for play to go on.
constexpr std::string_view kDialogButtons[] = {"close1", "close1", "close1",    "restart_mc",
                                               "music",  "high",   "main_menu", "sound_effects"};
constexpr std::string_view kPanelButtons[] = {"well_done_nevid", "restart_nevid", "klucik.klucik"};

// Text that is no number reads as 0 through atoi, not as the fallback, which stands only for an
// unset variable.
int setting(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value ? std::atoi(value) : fallback;
}

// Each step makes one random act, lets a few frames pass and checks rules that must hold at every
// moment. The folder, the records and the frame count outlive the single runs, so a record lost
// across a restart is noticed too. One random source also seeds the app, so the seed decides the
// whole sequence.
class Monkey : public testing::Test {
 protected:
  /// One run of the app, from a level to its end or for this many frames.
  void live(int level, int frames) {
    // emplace destroys the previous driver before it makes the next, which matters because two
    // copies can't share a data folder.
    driver_.emplace(log_,
                    platform::RuntimeOptions{"assets", folder_.path(),
                                             static_cast<std::uint64_t>(random_.below(1 << 30))});
    driver_->start_level(level);
    // The end counts from the total so far: at 1200 frames lived, a call for 1200 more stops at
    // 2400 or later, or once the app has an exit code.
    for (const int end = frames_lived + frames;
         frames_lived < end && !runtime().lifecycle.exit_code;) {
      const double before_ms = runtime().clock.now_ms();
      act();
      runtime().simulate_frames(random_.below(5));
      // Taken from the clock, as autoplay runs frames inside act(). At 24 frames a second, 125 ms
      // count as 3.
      frames_lived +=
          static_cast<int>(std::lround((runtime().clock.now_ms() - before_ms) * 24 / 1000));
      // A fatal failure leaves only check() itself; this wrapper ends the run as well.
      ASSERT_NO_FATAL_FAILURE(check());
    }
  }

  int frames_lived = 0;
  /// The sorts of moment that it has been in.
  std::set<std::string> seen;

 private:
  platform::Runtime& runtime() { return driver_->app().runtime(); }
  game::GameRoot& root() { return *driver_->app().game_root(); }
  Vec2 anywhere() { return {random_.between(0, 800), random_.between(0, 480)}; }

  void act() {
    platform::Input& input = runtime().input;
    // Three fingers share the touches, so a move or a lift may come for one that is not down.
    // Button presses use finger 20 and don't mix with these.
    const int finger = 10 + random_.below(3);
    // Of 200 rolls, 50 put a finger down, 70 move, 50 lift and 4 switch the focus, off for odd
    // rolls.
    const int roll = random_.below(200);
    if (roll < 50) return input.finger_down(finger, anywhere());
    if (roll < 120) return input.finger_move(finger, anywhere());
    if (roll < 170) return input.finger_up(finger, anywhere());
    if (roll < 174) return input.set_active(roll % 2 == 0);
    // With covers above 0, the back key takes all the rolls from 174 up, 26 in 200 instead of 2,
    // so neither autoplay nor a button press is tried.
    if (roll < 176 || runtime().stage->covers > 0)
      return static_cast<void>(input.key_down(platform::kBackKey));
    if (roll < 180) return play_well();
    press_a_button();
  }

  // Without the test player it would never get to the bosses or to a win.
  void play_well() {
    if (runtime().stage->frames_run())
      driver_->answer(fmt::format("autoplay {}", random_.below(1500)));
  }

  void press_a_button() {
    const auto one_of = [this](const platform::DisplayObject& owner, const auto& names) {
      return owner.find(names[random_.below(std::size(names))]);
    };
    const platform::ClipPtr& dialog = root().front_end().options_menu;
    const platform::ClipPtr& panel = root().game().hud.well_done;
    // The dialog goes before the panel and the panel before the rest. The panel pointer may be
    // null, so it is tested first.
    const platform::Clip* button = dialog->on_stage()           ? one_of(*dialog, kDialogButtons)
                                   : panel && panel->on_stage() ? one_of(*panel, kPanelButtons)
                                                                : one_of(root(), kButtons);
    // Many names exist only in some scenes; a miss makes this a step without input.
    if (!button) return;
    const Vec2 point = button->global_bounds().centre();
    runtime().input.finger_down(20, point);
    runtime().input.finger_up(20, point);
  }

  void check() {
    ASSERT_EQ(log_.script_errors(), 0) << last_line_;
    const game::Game& game = root().game();
    const std::vector<std::string> loops = runtime().mixer.loops();
    ASSERT_LE(std::ranges::count(loops, "melodia2"), 1);
    if (root().scene() == game::kMenuScene) {
      ASSERT_THAT(loops, testing::Each(testing::StartsWith("melodia")));
      ASSERT_EQ(runtime().mixer.volume(), 1);
      seen.insert("menu");
    }
    if (game.timers.bonus_cas.running()) seen.insert("tally");
    if (game.level.restart_vybehnuty) seen.insert("failed");
    if (runtime().stage->frame_rate == 0) seen.insert("paused");
    check_records(game.so9);
  }

  void check_records(const platform::Store& store) {
    // The flag comes from the check before: the press that resets may also take the question off
    // the stage. If the question stood there last time, records may fall now; if it has only just
    // appeared, they may not.
    const bool may_be_reset = std::exchange(asked_to_reset_, root().front_end().otazka->on_stage());
    for (int level = 1; level <= game::kLevelSlots; ++level) {
      for (const std::string& key :
           {game::store_key::skore(level), game::store_key::hviezdy(level)}) {
        const int now = store.get_int(key).value();
        // A key seen for the first time starts from 0 in the map, so any record from 0 up passes.
        const int before = std::exchange(records_[key], now);
        ASSERT_TRUE(now >= before || may_be_reset) << key;
      }
    }
  }

  test_support::TempDir folder_;
  std::string last_line_;
  platform::Log log_{[this](std::string_view line) { last_line_ = line; }};
  platform::Random random_{static_cast<std::uint64_t>(setting("TUNDRAFOX_MONKEY_SEED", 1))};
  // Declared after the folder and the log, so it is destroyed before them.
  std::optional<Driver> driver_;
  std::map<std::string, int> records_;
  bool asked_to_reset_ = false;
};

TEST_F(Monkey, BreaksNothingInAnyLevelOrMenu) {
  const int frames = setting("TUNDRAFOX_MONKEY_FRAMES", 0);
  // Each level is played once even when the wanted frames are reached sooner; after the last level
  // the remainder wraps round to level 1.
  for (int run = 0; run < game::kLevelCount || frames_lived < frames; ++run) {
    ASSERT_NO_FATAL_FAILURE(live(run % game::kLevelCount + 1, frames > 0 ? 10'000 : 1'200))
        << "run " << run;
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({"menu", "paused", "tally"}));
}

}  // namespace
}  // namespace drive
