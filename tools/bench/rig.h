#pragma once

#include <filesystem>

#include "app/app.h"
#include "bench/meters.h"
#include "drive/player/test_player.h"

namespace bench {

/// What one day cost, from its button to its result. Times are in milliseconds.
struct DayFigures {
  int day = 0;
  int frames = 0;
  Spent start;
  Spent restart;
  /// The 99th percentile of a frame's logic and physics: the main thread's processor time, and
  /// the same by the clock, which a busy machine stretches.
  double logic = 0;
  double logic_wall = 0;
  /// Processor time of the mean frame, drawing included.
  double frame = 0;
  /// By the clock, and by the processor.
  Spent slowest_frame;
  Spent costliest_frame;
  /// How many shapes drawing made or waited for once the curtain had lifted.
  int late_shapes = 0;
};

/// A frame in play that took longer than asked about.
struct SlowFrame {
  int frame = 0;
  Spent spent;
  int shapes = 0;
};

/// The game as `tundrafox` runs it, with window and sound, and the test player at the sticks. What
/// the player spends on thinking is never counted.
class Rig {
 public:
  /// Returns as soon as the first picture is up, in a window of `size` pixels.
  Rig(const std::filesystem::path& app_dir, const std::filesystem::path& data_dir,
      platform::Vec2 size);

  /// Plays a day on simulated time, drawing every frame.
  DayFigures play_day(int day);
  /// Frames of the days played that took longer than this, by the clock; none unless set.
  void list_frames_over(double ms) { slow_ms_ = ms; }
  const std::vector<SlowFrame>& slow_frames() const { return slow_; }
  /// The share of one core that the real loop takes, on real time.
  double load_in_play(int day, double seconds);
  double load_paused(double seconds);

 private:
  game::Game& game() { return app_.game_root()->game(); }
  bool in_play();
  void draw() { window_.present(*app_.runtime().stage); }
  void pass_frames(int count);
  void go_to_menu();
  drive::TestPlayer make_player();
  void play_through(DayFigures& figures);
  /// Gives the processor time that it took.
  double run_real_loop(double seconds);

  platform::Log log_;
  platform::Window window_;
  app::App app_;
  double slow_ms_ = 0;
  std::vector<SlowFrame> slow_;
};

}  // namespace bench
