#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/vorbis_stream.h"

namespace platform {

/// One Ogg Vorbis sound. Making it reads only its length; `prepare` may run on another thread.
class Sample {
 public:
  using Source = VorbisStream::Source;

  /// A source that can't be opened makes a second of silence, with an error to take.
  Sample(std::string name, Source source);

  const std::string& name() const { return name_; }
  const Source& source() const { return source_; }
  int rate() const { return rate_; }
  /// 1 or 2.
  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }
  double length_ms() const { return 1000.0 * static_cast<double>(frames_) / rate_; }

  /// A long sound, such as a tune, is decoded as it plays (`SampleReader`).
  bool streamed() const;

  /// Decodes it, or only looks for damage if it is streamed. Does nothing the second time. Only one
  /// thread may call it.
  void prepare();
  /// All frames, interleaved; empty until prepared, for silence, and if it is streamed.
  std::span<const std::int16_t> pcm() const;
  /// What went wrong, once; empty when nothing did, or while decoding is still to come.
  std::string take_error();

 private:
  void read_through() const;

  std::string name_;
  Source source_;
  int rate_ = 44100;
  int channels_ = 1;
  std::int64_t frames_ = rate_;
  // These two belong to the decoding thread until `settled_` is set.
  std::vector<std::int16_t> pcm_;
  std::string error_;
  std::atomic<bool> settled_ = false;
};

}  // namespace platform
