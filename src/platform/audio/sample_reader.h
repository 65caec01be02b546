#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sample.h"

namespace platform {

/// One voice's way into a sample: to its decoded frames or, for a streamed one, to a window that
/// follows the voice.
class SampleReader {
 public:
  explicit SampleReader(std::shared_ptr<const Sample> sample);

  const Sample& sample() const { return *sample_; }
  /// Interleaved from `frame` on: at least two frames, unless it is the last. Empty for silence.
  std::span<const std::int16_t> from(std::int64_t frame);

 private:
  void move_window(std::int64_t frame);
  std::int64_t window_end() const { return first_ + std::ssize(window_) / sample_->channels(); }

  std::shared_ptr<const Sample> sample_;
  std::unique_ptr<VorbisStream> stream_;  ///< Stands at the window's end.
  std::vector<std::int16_t> window_;
  std::int64_t first_ = 0;
};

}  // namespace platform
