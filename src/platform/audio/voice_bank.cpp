#include "platform/audio/voice_bank.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {
namespace {

/// Per frame: silence to full volume in 6 ms.
constexpr float kGainStep = 1.0f / 256;
constexpr double kRampFrames = 256;
/// A first frame louder than -50 dBFS is mid-wave, and the voice fades in from it.
constexpr int kSilentEdge = 104;
/// Just above the -1 dBFS at which single sounds peak, so only sums are turned down.
constexpr float kCeiling = 0.92f * 32767;
/// Per frame: the limiter lets go over about a quarter of a second.
constexpr float kRelease = 1 - 1 / (0.25f * VoiceBank::kRate);

}  // namespace

void VoiceBank::start(int id, std::shared_ptr<const Sample> sample, double start_ms, int plays,
                      double volume) {
  const double frame = std::floor(start_ms * sample->rate() / 1000);
  if (frame >= static_cast<double>(sample->frames())) return;
  const auto gain = static_cast<float>(volume);
  queue({.id = id,
         .voice = Voice{id, SampleReader(std::move(sample)), frame, frame, plays, gain, gain}});
}

void VoiceBank::set_volume(int id, double volume) {
  queue({.id = id, .volume = static_cast<float>(volume)});
}

void VoiceBank::stop(int id) { queue({.id = id, .stop = true}); }

void VoiceBank::queue(Change change) {
  const std::lock_guard lock(mutex_);
  // Only a voice's latest state matters, so the queue stays small if the device stops asking.
  const auto pending = std::ranges::find(changes_, change.id, &Change::id);
  if (pending == changes_.end()) {
    changes_.push_back(std::move(change));
    if (changes_.size() > kMostPending) drop_oldest();
  } else if (!merge(*pending, change)) {
    changes_.erase(pending);
  }
}

/// Folds `change` into the one before it; false when neither is left to do.
bool VoiceBank::merge(Change& pending, const Change& change) {
  if (pending.stop) return true;
  if (pending.voice) {
    // A voice stopped before it was heard need not start at all.
    if (change.stop) return false;
    pending.voice->gain = pending.voice->target_gain = change.volume;
    return true;
  }
  pending.volume = change.volume;
  pending.stop = change.stop;
  return true;
}

/// A start that has waited longest is the likeliest to be over already; repeating sounds last, and
/// a stop, which would leave a voice running, goes only if nothing else is queued.
void VoiceBank::drop_oldest() {
  const std::function<bool(const Change&)> in_order[] = {
      [](const Change& change) { return change.voice && change.voice->plays_left == 1; },
      [](const Change& change) { return change.voice.has_value(); },
      [](const Change& change) { return !change.stop; }};
  for (const auto& kind : in_order) {
    if (const auto oldest = std::ranges::find_if(changes_, kind); oldest != changes_.end()) {
      changes_.erase(oldest);
      return;
    }
  }
  changes_.erase(changes_.begin());
}

std::size_t VoiceBank::pending_changes() {
  const std::lock_guard lock(mutex_);
  return changes_.size();
}

void VoiceBank::apply(Change& change) {
  if (change.voice) {
    voices_.push_back(std::move(*change.voice));
    return;
  }
  const auto voice = std::ranges::find(voices_, change.id, &Voice::id);
  if (voice == voices_.end()) return;
  // A voice on its way out stays on it.
  if (voice->stopping) return;
  voice->target_gain = change.stop ? 0 : change.volume;
  voice->stopping = change.stop;
}

void VoiceBank::render(std::span<std::int16_t> out) {
  {
    const std::lock_guard lock(mutex_);
    std::swap(changes_, taken_);
  }
  for (Change& change : taken_) apply(change);
  taken_.clear();
  mix_.assign(out.size(), 0);
  for (Voice& voice : voices_) voice.add_to(mix_);
  std::erase_if(voices_, [](const Voice& voice) { return voice.ended(); });
  limit(out);
}

void VoiceBank::Voice::add_to(std::span<float> mix) {
  const Sample& sample = reader.sample();
  const int channels = sample.channels();
  const auto end = static_cast<double>(sample.frames());
  const double stride = static_cast<double>(sample.rate()) / kRate;

  for (std::size_t i = 0; i < mix.size() && !ended(); i += kChannels) {
    const auto here = static_cast<std::int64_t>(frame);
    const auto pcm = reader.from(here);
    // Also for a sample that was not decoded in time, and so comes in late.
    if (!heard && !pcm.empty()) {
      heard = true;
      if (std::max(std::abs(pcm[0]), std::abs(pcm[channels - 1])) > kSilentEdge) gain = 0;
    }
    gain = std::clamp(target_gain, gain - kGainStep, gain + kGainStep);
    if (!pcm.empty()) {
      const int next = std::ssize(pcm) > channels ? channels : 0;
      const auto blend = static_cast<float>(frame - static_cast<double>(here));
      const float faded = gain * run_out(end, stride);
      for (int side = 0; side < kChannels; ++side) {
        const float from = pcm[side % channels];
        const float to = pcm[next + side % channels];
        mix[i + side] += faded * (from + (to - from) * blend);
      }
    }
    frame += stride;
    if (frame >= end) {
      frame = start_frame + std::fmod(frame - end, end - start_frame);
      --plays_left;
    }
  }
}

float VoiceBank::Voice::run_out(double end, double stride) const {
  if (plays_left > 1) return 1;
  return static_cast<float>(std::min(1.0, (end - frame) / stride / kRampFrames));
}

// Turning the whole mix down as it gets loud keeps the waves' shape, which clipping would not.
void VoiceBank::limit(std::span<std::int16_t> out) {
  for (std::size_t i = 0; i < out.size(); i += kChannels) {
    recent_peak_ =
        std::max({kCeiling, recent_peak_ * kRelease, std::abs(mix_[i]), std::abs(mix_[i + 1])});
    const float gain = kCeiling / recent_peak_;
    out[i] = static_cast<std::int16_t>(mix_[i] * gain);
    out[i + 1] = static_cast<std::int16_t>(mix_[i + 1] * gain);
  }
}

}  // namespace platform
