#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/log.h"

namespace platform {

class Sample;
class VoiceBank;

/// Where a `Mixer`'s sound goes.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// The voices that this output renders.
  virtual VoiceBank& voices() = 0;
  /// Has the sample decoded, now or in the background.
  virtual void prepare(std::shared_ptr<Sample> sample) = 0;
  /// Whether the whole library should be prepared before anything plays.
  virtual bool real_time() const = 0;
  /// The clock stands at `now_ms`, and the voices may be about to change.
  virtual void advance_to(double now_ms) = 0;
};

/// The sound device. When there is none it logs why and gives null, which a `Mixer` takes as
/// silence.
std::unique_ptr<AudioOutput> open_audio_device(const Log& log);

/// Renders the mix along the clock into a 16-bit stereo WAV file. Throws when it can't be written.
std::unique_ptr<AudioOutput> open_audio_recorder(const std::filesystem::path& wav_file);

}  // namespace platform
