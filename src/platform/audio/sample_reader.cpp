/*
 * Hands a voice its samples from a given frame on, either straight from the decoded sample or from
 * a window that is decoded as the voice moves. After an error the stream is dropped, and later
 * calls take the path for decoded samples, which is empty for a streamed one.
 */
#include "platform/audio/sample_reader.h"

#include <algorithm>

#include "platform/core/error.h"

namespace platform {
namespace {

constexpr std::int64_t kWindowFrames = 8192;

}  // namespace

// A stream that fails is silent from there on. `Sample::prepare` meets the same fault and reports
// it.

SampleReader::SampleReader(std::shared_ptr<const Sample> sample) : sample_(std::move(sample)) {
  try {
    if (sample_->streamed()) stream_ = std::make_unique<VorbisStream>(sample_->source());
  } catch (const Error&) {
    stream_.reset();
  }
}

std::span<const std::int16_t> SampleReader::from(std::int64_t frame) {
  const int channels = sample_->channels();
  if (!stream_) {
    const auto pcm = sample_->pcm();
    return pcm.empty() ? pcm : pcm.subspan(frame * channels);
  }
  // The voice blends a frame with the next, so both must be in the window. With frames 0 to 8191
  // held, asking for 8191 already moves it.
  const std::int64_t needed_end = std::min(frame + 2, sample_->frames());
  try {
    if (frame < first_ || needed_end > window_end()) move_window(frame);
  } catch (const Error&) {
    stream_.reset();
    return {};
  }
  return std::span(window_).subspan((frame - first_) * channels);
}

void SampleReader::move_window(std::int64_t frame) {
  const int channels = sample_->channels();
  // The decoder stands at the window's end, so a step forward keeps the tail and reads on. Only a
  // jump, such as a repeat, needs a seek.
  if (frame >= first_ && frame <= window_end()) {
    window_.erase(window_.begin(), window_.begin() + (frame - first_) * channels);
  } else {
    window_.clear();
    stream_->seek(frame);
  }
  // Set only now, because the erase above counts from the old start.
  first_ = frame;
  const std::size_t kept = window_.size();
  window_.resize(std::min(kWindowFrames, sample_->frames() - frame) * channels);
  stream_->read(std::span(window_).subspan(kept));
}

}  // namespace platform
