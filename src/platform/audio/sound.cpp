/*
 * Handles that look up their `Playback` on each call and do nothing once it is gone, so they may
 * outlive the mixer. A channel shares its `Playing`, and so its state, with its copies.
 */
#include "platform/audio/sound.h"

#include "platform/audio/playback.h"

namespace platform {
namespace {

/// Null for an empty channel, and once the mixer is gone.
std::shared_ptr<Playback> playback_of(const std::shared_ptr<Playing>& playing) {
  return playing ? playing->playback.lock() : nullptr;
}

}  // namespace

bool SoundChannel::playing() const {
  const auto playback = playback_of(playing_);
  return playback && playing_->running_at(playback->now_ms());
}

void SoundChannel::stop() const {
  if (const auto playback = playback_of(playing_)) playback->stop(*playing_);
}

double SoundChannel::position() const {
  const auto playback = playback_of(playing_);
  // Without the mixer there is no clock to ask, so even a stopped channel then gives 0.
  return playback ? playing_->position_at(playback->now_ms()) : 0;
}

SoundTransform SoundChannel::transform() const {
  return playing_ ? playing_->transform : SoundTransform{};
}

void SoundChannel::set_transform(SoundTransform transform) const {
  const auto playback = playback_of(playing_);
  if (!playback) return;
  // Stored first, because `apply_volume` computes the gain from it. A stopped channel keeps the
  // new value but sends nothing.
  playing_->transform = transform;
  playback->apply_volume(*playing_);
}

SoundChannel Sound::play(double start_ms, int plays, SoundTransform transform) const {
  const auto playback = playback_.lock();
  // An empty `Sound` also ends here, as its weak pointer never locks, so `sample_` isn't null
  // below.
  if (!playback) return {};
  return SoundChannel(playback->play(sample_, start_ms, plays, transform));
}

std::string Sound::name() const { return sample_ ? sample_->name() : std::string(); }

double Sound::length_ms() const { return sample_ ? sample_->length_ms() : 0; }

}  // namespace platform
