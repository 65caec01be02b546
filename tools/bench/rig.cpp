/*
 * Runs the app in a shown window and measures it in two ways: frame by frame on simulated time,
 * and as a share of a core while the real loop runs. Both go through the menu, start a level
 * directly and let a test player steer, whose own cost is kept out of the figures. `load_paused`
 * needs a level that is already open.
 */
#include "bench/rig.h"

#include "app/window_loop.h"
#include "bench/meters.h"
#include "game/play/level_control.h"
#include "platform/core/error.h"

namespace bench {
namespace {

constexpr int kLongestStartFrames = 24 * 20;
// Ends a day that is neither won nor failed after 7200 frames.
constexpr int kLongestDayFrames = 24 * 300;
constexpr int kCurtainFrames = 22;
constexpr int kResultFrames = 24 * 4;
/// About as long as it takes to find a level's button.
constexpr int kMenuFrames = 48;

}  // namespace

Rig::Rig(const std::filesystem::path& app_dir, const std::filesystem::path& data_dir,
         platform::Vec2 size)
    : window_("Tundrafox", size, platform::Window::Mode::kShown),
      app_(log_,
           {.app_dir = app_dir, .data_dir = data_dir, .audio = platform::open_audio_device(log_)},
           window_.painter()) {
  app_.runtime().stage->set_window_size(window_.size());
  draw();
}

DayFigures Rig::play_day(int day) {
  DayFigures figures{.day = day};
  go_to_menu();
  // One simulated and drawn frame is included, so the time reaches to the level's first picture.
  figures.start = spent_both([&] {
    app_.game_root()->start_level_directly(day);
    pass_frames(1);
  });
  play_through(figures);
  // Passes outside the meters, so that what follows the end of play isn't charged to the restart.
  pass_frames(kResultFrames);
  figures.restart = spent_both([&] {
    game::rest_click2(game());
    pass_frames(1);
  });
  return figures;
}

void Rig::play_through(DayFigures& figures) {
  pass_frames(kCurtainFrames);
  drive::TestPlayer player = make_player();
  // Read after the curtain's frames, so shapes made during them don't count as late.
  const int shapes_before = window_.shapes_rasterised();
  std::vector<double> logic;
  std::vector<double> logic_wall;
  double processor = 0;
  slow_.clear();
  for (; in_play() && figures.frames < kLongestDayFrames; ++figures.frames) {
    // Stays outside the meters, which keeps the player's thinking out of the frame.
    player.act();
    const int shapes = window_.shapes_rasterised();
    const Spent frame = spent_both([&] {
      // The meters nest: the outer pair takes simulation and drawing, the inner two the simulation
      // alone. With 6 ms of simulation and 10 of drawing, `logic_wall` gets 6 and the frame's wall
      // time is 16.
      logic_wall.push_back(spent(wall_ms, [&] {
        logic.push_back(spent(thread_ms, [&] { app_.runtime().simulate_frames(1); }));
      }));
      draw();
    });
    processor += frame.processor;
    if (slow_ms_ > 0 && frame.wall > slow_ms_)
      slow_.push_back({figures.frames, frame, window_.shapes_rasterised() - shapes});
    figures.slowest_frame = slower(figures.slowest_frame, frame);
    if (frame.processor > figures.costliest_frame.processor) figures.costliest_frame = frame;
  }
  player.lift_thumbs();
  figures.logic = percentile(logic, 0.99);
  figures.logic_wall = percentile(logic_wall, 0.99);
  // The 1 prevents a division by zero when play ended before its first frame.
  figures.frame = processor / std::max(figures.frames, 1);
  figures.late_shapes = window_.shapes_rasterised() - shapes_before;
}

double Rig::load_in_play(int day, double seconds) {
  go_to_menu();
  app_.game_root()->start_level_directly(day);
  pass_frames(kCurtainFrames);
  drive::TestPlayer player = make_player();
  double thinking = 0;
  platform::Stage& stage = *app_.runtime().stage;
  // The real loop leaves no room between frames, so the player acts inside one and its processor
  // time is summed up to be taken off below.
  stage.on(platform::event::kEnterFrame, "bench", [&] {
    if (in_play()) thinking += spent(thread_ms, [&] { player.act(); });
  });
  const double processor = run_real_loop(seconds);
  // The handler refers to locals of this function and must be gone before it returns.
  stage.off(platform::event::kEnterFrame, "bench");
  player.lift_thumbs();
  // 4000 ms of processor time with 250 of thinking, over 15 seconds, give 3750 / 15,000 = 0.25.
  return (processor - thinking) / (seconds * 1000);
}

double Rig::load_paused(double seconds) {
  game::menu_nev_vykonaj(game());
  game().hooks.options_menu_pridi();
  draw();
  return run_real_loop(seconds) / (seconds * 1000);
}

double Rig::run_real_loop(double seconds) {
  platform::Runtime& runtime = app_.runtime();
  // Setting the exit code is what makes the loop return.
  platform::Timer end(runtime.timers, seconds * 1000, [&] { runtime.lifecycle.exit_code = 0; });
  end.start();
  const double processor = spent(process_ms, [&] { app::run_in_window(app_, window_); });
  // A code left set would still be there when the next run begins.
  runtime.lifecycle.exit_code.reset();
  return processor;
}

bool Rig::in_play() { return !game().level.well_done_vybehlo && !game().level.restart_vybehnuty; }

void Rig::pass_frames(int count) {
  for (; count > 0; --count) {
    app_.runtime().simulate_frames(1);
    draw();
  }
}

void Rig::go_to_menu() {
  if (app_.game_root() && app_.game_root()->scene() == game::kGameScene)
    game::menucko_click(game());
  for (int frame = 0; !app_.game_root() || app_.game_root()->frame() != game::kMenuFrame; ++frame) {
    if (frame == kLongestStartFrames) throw platform::Error("the game did not reach its menu");
    pass_frames(1);
  }
  pass_frames(kMenuFrames);
}

drive::TestPlayer Rig::make_player() {
  const game::LevelFrame* level = game::level_frame_at(game().scene_frame());
  if (!level) throw platform::Error("the level did not start");
  const auto routes = app_.runtime().app_dir / "../tools/drive/routes";
  // The flag is the one that the driver's `collect` command sets; here it stays off.
  return {game(), drive::read_route(routes, level->label), false};
}

}  // namespace bench
