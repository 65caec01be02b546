#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/art/picture_decoder.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/library.h"
#include "platform/display/painter.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"
#include "platform/storage/storage.h"
#include "platform/time/timers.h"
#include "platform/tween/tweens.h"

namespace platform {

/// What the app asks of the device it runs on; the main loop carries it out.
struct Lifecycle {
  bool keep_awake = false;
  /// Set once the app wants to end. Nothing runs after that.
  std::optional<int> exit_code;
};

struct RuntimeOptions {
  /// The application directory: art, clips, levels, sounds and settings.
  std::filesystem::path app_dir;
  /// Stores and logs.
  std::filesystem::path data_dir;
  std::uint64_t seed = 1;
  /// Null: silent.
  std::unique_ptr<AudioOutput> audio;
  /// Null: the real network.
  std::unique_ptr<Http> http;
};

/// The platform's services, and the frame clock that drives them. It knows neither windows nor
/// real time: whoever owns it moves the clock, feeds `input` and draws the stage.
class Runtime {
 public:
  /// Throws Error on bad settings or clip files.
  Runtime(Log& log, RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// When `update` next has something to do; nothing while it only waits for input.
  std::optional<double> next_due_ms() const;
  /// Moves the clock and runs what is due, at most one frame: a late frame slows the game down.
  void update(double now_ms);
  /// Lets simulated time pass, running every frame and timer on time.
  void simulate(double ms);
  /// The same for `count` 24ths of a second.
  void simulate_frames(int count) { simulate(count * 1000.0 / 24); }

  Log& log;
  const std::filesystem::path app_dir;
  Settings settings;
  Lifecycle lifecycle;
  Clock clock;
  Random random;
  Storage storage;
  const std::unique_ptr<Http> http;
  /// For pictures from outside.
  PictureDecoder pictures;
  Mixer mixer;
  Timers timers;
  Library library;
  Tweens tweens;
  const std::shared_ptr<Stage> stage;
  Input input;
  /// Null while nothing draws.
  Painter* painter = nullptr;

 private:
  std::optional<double> next_frame_ms() const;
  void run_frame();

  double last_frame_ms_ = 0;
};

}  // namespace platform
