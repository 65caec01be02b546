#include "platform/audio/sample.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/core/error.h"

namespace platform {
namespace {

/// Six minutes at 44.1 kHz. The length is the file's own claim, and we allocate by it.
constexpr std::int64_t kMostFrames = 16'000'000;

class VorbisStream {
 public:
  explicit VorbisStream(Sample::Source& source) {
    auto* bytes = std::get_if<std::string>(&source);
    std::FILE* file = bytes ? fmemopen(bytes->data(), bytes->size(), "rb")
                            : std::fopen(std::get<std::filesystem::path>(source).c_str(), "rb");
    if (!file) throw Error(std::strerror(errno));
    if (ov_open(file, &stream_, nullptr, 0) != 0) {
      std::fclose(file);
      throw Error("not Ogg Vorbis");
    }
  }
  ~VorbisStream() { ov_clear(&stream_); }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  const vorbis_info& info() { return *ov_info(&stream_, 0); }
  std::int64_t frames() { return ov_pcm_total(&stream_, -1); }

  void read(std::span<std::int16_t> pcm) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    for (auto rest = std::as_writable_bytes(pcm); !rest.empty();) {
      const long count = ov_read(&stream_, reinterpret_cast<char*>(rest.data()),
                                 static_cast<int>(rest.size()), kBigEndian, 2, 1, nullptr);
      if (count <= 0) throw Error("damaged data");
      rest = rest.subspan(count);
    }
  }

 private:
  OggVorbis_File stream_;
};

}  // namespace

Sample::Sample(std::string name, Source source)
    : name_(std::move(name)), source_(std::move(source)) {
  try {
    VorbisStream stream(source_);
    if (stream.info().channels > 2) throw Error("more than two channels");
    if (stream.frames() <= 0 || stream.frames() > kMostFrames) throw Error("empty or too long");
    rate_ = static_cast<int>(stream.info().rate);
    channels_ = stream.info().channels;
    frames_ = stream.frames();
  } catch (const Error& error) {
    error_ = error.what();
    settled_ = true;
  }
}

void Sample::decode() {
  if (settled_) return;
  try {
    pcm_.resize(frames_ * channels_);
    VorbisStream(source_).read(pcm_);
  } catch (const Error& error) {
    error_ = error.what();
    pcm_.clear();
  }
  settled_ = true;
}

std::span<const std::int16_t> Sample::pcm() const {
  if (!settled_) return {};
  return pcm_;
}

std::string Sample::take_error() { return settled_ ? std::exchange(error_, {}) : std::string(); }

}  // namespace platform
