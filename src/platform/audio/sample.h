#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// One Ogg Vorbis sound. Making it reads only its length; `decode` may run on another thread.
class Sample {
 public:
  /// A file, or the bytes of one.
  using Source = std::variant<std::filesystem::path, std::string>;

  /// A source that can't be opened makes a second of silence, with an error to take.
  Sample(std::string name, Source source);

  const std::string& name() const { return name_; }
  int rate() const { return rate_; }
  /// 1 or 2.
  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }
  double length_ms() const { return 1000.0 * static_cast<double>(frames_) / rate_; }

  /// Does nothing the second time. Only one thread may call it.
  void decode();
  /// All frames, interleaved; empty until decoded, and for silence.
  std::span<const std::int16_t> pcm() const;
  /// What went wrong, once; empty when nothing did, or while decoding is still to come.
  std::string take_error();

 private:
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
