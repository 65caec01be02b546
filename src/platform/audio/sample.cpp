#include "platform/audio/sample.h"

#include <algorithm>
#include <utility>

#include "platform/core/error.h"

namespace platform {
namespace {

/// Six minutes at 44.1 kHz. The length is the file's own claim, and we allocate by it.
constexpr std::int64_t kMostFrames = 16'000'000;
/// Decoded, a stereo minute takes 10 MB. Effects last a few seconds and start often, so they are
/// held; anything longer is a tune, which plays alone and is worth a decoder of its own.
constexpr double kLongestHeldMs = 5'000;

}  // namespace

Sample::Sample(std::string name, Source source)
    : name_(std::move(name)), source_(std::move(source)) {
  try {
    const VorbisStream stream(source_);
    if (stream.channels() > 2) throw Error("more than two channels");
    if (stream.frames() <= 0 || stream.frames() > kMostFrames) throw Error("empty or too long");
    rate_ = stream.rate();
    channels_ = stream.channels();
    frames_ = stream.frames();
  } catch (const Error& error) {
    error_ = error.what();
    settled_ = true;
  }
}

bool Sample::streamed() const { return length_ms() > kLongestHeldMs; }

void Sample::prepare() {
  if (settled_) return;
  try {
    if (streamed()) {
      read_through();
    } else {
      pcm_.resize(frames_ * channels_);
      VorbisStream(source_).read(pcm_);
    }
  } catch (const Error& error) {
    error_ = error.what();
    pcm_.clear();
  }
  settled_ = true;
}

void Sample::read_through() const {
  constexpr std::int64_t kBlockFrames = 4096;
  VorbisStream stream(source_);
  std::vector<std::int16_t> block;
  for (std::int64_t left = frames_; left > 0; left -= kBlockFrames) {
    block.resize(std::min(left, kBlockFrames) * channels_);
    stream.read(block);
  }
}

std::span<const std::int16_t> Sample::pcm() const {
  if (!settled_) return {};
  return pcm_;
}

std::string Sample::take_error() { return settled_ ? std::exchange(error_, {}) : std::string(); }

}  // namespace platform
