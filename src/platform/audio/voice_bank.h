#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/sample_reader.h"

namespace platform {

/// Sums the voices into 16-bit stereo through a limiter. `render` may run on another thread.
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

    bool ended() const { return plays_left <= 0 || (stopping && gain == 0); }
    void add_to(std::span<float> mix);
  };

  void limit(std::span<std::int16_t> out);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<float> mix_;
  float recent_peak_ = 0;
};

}  // namespace platform
