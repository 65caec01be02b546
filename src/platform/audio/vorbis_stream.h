#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <variant>

struct OggVorbis_File;

namespace platform {

/// An Ogg Vorbis decoder. Whatever fails throws `Error`.
class VorbisStream {
 public:
  /// A file, or the bytes of one.
  using Source = std::variant<std::filesystem::path, std::string>;

  /// Bytes must outlive the stream.
  explicit VorbisStream(const Source& source);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  int rate() const;
  int channels() const;
  std::int64_t frames() const;

  void seek(std::int64_t frame);
  /// Fills `pcm` with the next frames, interleaved.
  void read(std::span<std::int16_t> pcm);

 private:
  std::unique_ptr<OggVorbis_File> stream_;
};

}  // namespace platform
