/*
 * Builds the platform's services around one clock and moves them forward in `update`, which polls
 * the network, pictures and timers and then runs at most one frame. `next_due_ms` tells the owner
 * when to call it again, and `simulate` uses the same pair to step through time without waiting.
 */
#include "platform/runtime.h"

#include "platform/net/curl_http.h"

namespace platform {
namespace {

// Frames poll the network and the picture decoder; while they are stopped, something else has to.
constexpr double kNetworkPollMs = 50;

// No value means never, so the other one wins.
std::optional<double> earlier(std::optional<double> a, std::optional<double> b) {
  return a && (!b || *a < *b) ? a : b;
}

}  // namespace

Runtime::Runtime(Log& log, RuntimeOptions options)
    : log(log),
      app_dir(std::move(options.app_dir)),
      settings(app_dir / "settings.txt"),
      random(options.seed),
      storage(log, std::move(options.data_dir)),
      http(options.http ? std::move(options.http) : make_curl_http(log)),
      pictures(log),
      mixer(log, clock, app_dir / "sounds", std::move(options.audio)),
      timers(clock, log),
      library(log, app_dir),
      tweens(clock, log),
      stage(std::make_shared<Stage>(log)),
      input(*stage, library.playhead()) {}

Runtime::~Runtime() = default;

std::optional<double> Runtime::next_frame_ms() const {
  if (!stage->frames_run()) return std::nullopt;
  return last_frame_ms_ + 1000 / stage->frame_rate;
}

std::optional<double> Runtime::next_due_ms() const {
  if (lifecycle.exit_code) return std::nullopt;
  const auto due = earlier(next_frame_ms(), timers.next_due_ms());
  const bool waiting = http->busy() || pictures.busy();
  return waiting ? earlier(due, clock.now_ms() + kNetworkPollMs) : due;
}

void Runtime::update(double now_ms) {
  if (lifecycle.exit_code) return;
  library.playhead().run_scripts();
  const bool frames_stopped = !stage->frames_run();
  tweens.set_paused(frames_stopped);
  clock.advance_to(now_ms);
  // While frames are stopped their clock moves along, so the first one after a pause is due a
  // whole interval later.
  if (frames_stopped) last_frame_ms_ = clock.now_ms();

  mixer.update();
  http->poll();
  pictures.poll();
  timers.run_due();
  library.playhead().run_scripts();

  // Asked only now, as the callbacks above may have stopped the frames or set the exit code.
  const auto due = next_frame_ms();
  if (!due || !clock.reached(*due) || lifecycle.exit_code) return;
  // A little lateness is made up by the next frame; a whole frame's is let go.
  const bool fell_behind = clock.reached(*due + 1000 / stage->frame_rate);
  // At 24 frames a second, a frame due at 1000 ms but run at 1020 leaves the next due at 1041.7;
  // run at 1050, it moves that to 1091.7.
  last_frame_ms_ = fell_behind ? clock.now_ms() : *due;
  run_frame();
}

void Runtime::simulate(double ms) {
  const double end_ms = clock.now_ms() + ms;
  // Stops short of `end_ms`; the last `update` runs what is due exactly then.
  for (auto due = next_due_ms(); due && *due < end_ms; due = next_due_ms()) update(*due);
  update(end_ms);
}

void Runtime::run_frame() {
  Playhead& playhead = library.playhead();
  playhead.advance(*stage);
  tweens.step();
  playhead.run_scripts();
  playhead.begin_listener_round();
  stage->broadcast(event::kEnterFrame);
  playhead.run_scripts();
  stage->invalidate();
}

}  // namespace platform
