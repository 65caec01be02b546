#pragma once

#include <memory>
#include <string>

namespace platform {

class Playback;
class Sample;
struct Playing;

/// A channel copies it when its sound starts and on each `set_transform`.
struct SoundTransform {
  /// 0 is silent, 1 as recorded.
  double volume = 1;
};

/// One playing of a sound. Copies name the same playing, and dropping them doesn't stop it. An
/// empty channel, or one that has ended, is safe to use.
class SoundChannel {
 public:
  SoundChannel() = default;

  /// False only for an empty channel; see `playing`.
  explicit operator bool() const { return playing_ != nullptr; }
  bool operator==(const SoundChannel&) const = default;

  bool playing() const;
  void stop() const;
  /// Milliseconds from the sound's beginning; once stopped, where it stopped.
  double position() const;
  SoundTransform transform() const;
  void set_transform(SoundTransform transform) const;

 private:
  friend class Sound;
  explicit SoundChannel(std::shared_ptr<Playing> playing) : playing_(std::move(playing)) {}

  std::shared_ptr<Playing> playing_;
};

/// A sound from the `Mixer`; cheap to copy. An empty one plays nothing.
class Sound {
 public:
  Sound() = default;

  explicit operator bool() const { return sample_ != nullptr; }
  bool operator==(const Sound& other) const { return sample_ == other.sample_; }

  /// Plays `plays` times in all (0 counts as 1), each time from `start_ms` to the end.
  SoundChannel play(double start_ms = 0, int plays = 0, SoundTransform transform = {}) const;
  std::string name() const;
  double length_ms() const;

 private:
  friend class Mixer;
  Sound(std::weak_ptr<Playback> playback, std::shared_ptr<Sample> sample)
      : playback_(std::move(playback)), sample_(std::move(sample)) {}

  std::weak_ptr<Playback> playback_;
  std::shared_ptr<Sample> sample_;
};

}  // namespace platform
