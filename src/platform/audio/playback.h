#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/sample.h"
#include "platform/audio/sound.h"
#include "platform/time/clock.h"

namespace platform {

/// What a `SoundChannel` names.
struct Playing {
  std::weak_ptr<Playback> playback;
  std::shared_ptr<Sample> sample;
  int id = 0;
  double began_at_ms = 0;
  double start_ms = 0;
  int plays = 1;
  SoundTransform transform;
  std::optional<double> stopped_position;

  bool running_at(double now_ms) const;
  double position_at(double now_ms) const;
};

/// The inside of a `Mixer`: keeps account of the channels by the clock, and tells the output.
class Playback : public std::enable_shared_from_this<Playback> {
 public:
  Playback(Log& log, const Clock& clock, std::unique_ptr<AudioOutput> output);

  /// Logs a broken sample, and has a sound one ready in time if the output is live.
  void admit(const std::shared_ptr<Sample>& sample);
  std::shared_ptr<Playing> play(const std::shared_ptr<Sample>& sample, double start_ms, int plays,
                                SoundTransform transform);
  void stop(Playing& playing);
  void apply_volume(const Playing& playing);

  double volume() const { return volume_; }
  void set_volume(double volume);
  /// Oldest first.
  std::vector<std::shared_ptr<Playing>> running() const;
  double now_ms() const { return clock_.now_ms(); }
  bool real_time() const { return output_ && output_->real_time(); }
  void catch_up();

 private:
  void make_room();
  void report_error(Sample& sample);
  double gain_of(const Playing& playing) const;

  Log& log_;
  const Clock& clock_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<std::shared_ptr<Playing>> channels_;
  double volume_ = 1;
  int next_id_ = 0;
};

}  // namespace platform
