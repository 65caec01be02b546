#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace platform {

/// The sound library and everything that plays. Positions follow the clock whatever the output, so
/// the game behaves the same with and without sound.
class Mixer {
 public:
  /// With this many playing, a new sound takes the place of the oldest that doesn't repeat.
  static constexpr int kVoices = 64;

  /// Without an output it is silent and decodes nothing.
  Mixer(Log& log, const Clock& clock, std::filesystem::path sounds_folder,
        std::unique_ptr<AudioOutput> output = nullptr);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// The library sound NAME.ogg. A missing or broken one is logged once and plays as a second of
  /// silence.
  Sound sound(std::string_view name);
  /// A sound from Ogg Vorbis data; `name` is for the log and the lists below.
  Sound decode(std::string_view name, std::string bytes);

  /// The global volume, over every channel's own.
  double volume() const;
  void set_volume(double volume);
  void stop_all();

  /// The names of what plays now, one for each channel, oldest first.
  std::vector<std::string> playing() const;
  /// Those of them that were started with more than one play.
  std::vector<std::string> loops() const;

  /// Call after the clock has moved, so that a recorder keeps up.
  void update();

 private:
  Sound admit(std::shared_ptr<Sample> sample);

  std::filesystem::path folder_;
  std::shared_ptr<Playback> playback_;
  std::map<std::string, Sound, std::less<>> library_;
};

}  // namespace platform
