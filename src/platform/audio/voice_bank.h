#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/sample_reader.h"

namespace platform {

/// Sums the voices into 16-bit stereo through a limiter. `render` may run on another thread: the
/// other calls only queue a change, so that a frame never waits while a buffer is mixed.
class VoiceBank {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  void start(int id, std::shared_ptr<const Sample> sample, double start_ms, int plays,
             double volume);
  /// Changes of volume and stops take a few milliseconds, so that they don't click.
  void set_volume(int id, double volume);
  void stop(int id);

  void render(std::span<std::int16_t> out);

  /// How many changes wait for the next `render`.
  std::size_t pending_changes();

  /// While no buffer is mixed, at most this many changes wait: the latest for each voice.
  static constexpr std::size_t kMostPending = 128;

 private:
  struct Voice {
    int id;
    SampleReader reader;
    double start_frame;
    double frame;
    int plays_left;
    float gain;
    float target_gain;
    bool stopping = false;
    bool heard = false;

    bool ended() const { return plays_left <= 0 || (stopping && gain == 0); }
    void add_to(std::span<float> mix);
    /// The share of the gain that the end of the last play leaves, so that it doesn't click.
    float run_out(double end, double stride) const;
  };

  /// A voice to start, or a new volume or a stop for the voice `id`.
  struct Change {
    int id;
    std::optional<Voice> voice;
    float volume = 0;
    bool stop = false;
  };

  void queue(Change change);
  static bool merge(Change& pending, const Change& change);
  void drop_oldest();
  void apply(Change& change);
  void limit(std::span<std::int16_t> out);

  std::mutex mutex_;
  /// Guarded by `mutex_`.
  std::vector<Change> changes_;
  /// Only `render` touches the rest.
  std::vector<Change> taken_;
  std::vector<Voice> voices_;
  std::vector<float> mix_;
  float recent_peak_ = 0;
};

}  // namespace platform
