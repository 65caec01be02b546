/*
 * Works out from the clock alone which channels run and where they stand, and passes starts, stops
 * and volumes on to the output if there is one. Before a voice changes, the output is brought up
 * to the present, so that what was already due is rendered with the old state. A `Playing` is
 * shared with the channels handed out and so can outlive its place in the list.
 */
#include "platform/audio/playback.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/audio/voice_bank.h"

namespace platform {
namespace {

/// Unlike `std::clamp`, makes 0 of NaN.
double up_to(double value, double most) { return value > 0 ? std::min(value, most) : 0; }

}  // namespace

bool Playing::running_at(double now_ms) const {
  // A 3000 ms sound started at 1000 with 2 plays runs for 4000 ms.
  return !stopped_position && now_ms - began_at_ms < (sample->length_ms() - start_ms) * plays;
}

double Playing::position_at(double now_ms) const {
  if (!running_at(now_ms)) return stopped_position.value_or(sample->length_ms());
  // Each round lasts from the start to the end: with length 3000 and start 1000, 2500 ms after the
  // beginning gives 1000 + 500 = 1500. A start at the very end would make the divisor 0, but such
  // a playing is over at once and returns above.
  return start_ms + std::fmod(now_ms - began_at_ms, sample->length_ms() - start_ms);
}

Playback::Playback(Log& log, const Clock& clock, std::unique_ptr<AudioOutput> output)
    : log_(log), clock_(clock), output_(std::move(output)) {}

void Playback::admit(const std::shared_ptr<Sample>& sample) {
  report_error(*sample);
  if (real_time()) output_->prepare(sample);
}

std::shared_ptr<Playing> Playback::play(const std::shared_ptr<Sample>& sample, double start_ms,
                                        int plays, SoundTransform transform) {
  catch_up();
  make_room();
  const auto playing = std::make_shared<Playing>(
      Playing{weak_from_this(), sample, next_id_++, now_ms(), up_to(start_ms, sample->length_ms()),
              std::max(plays, 1), transform});
  channels_.push_back(playing);
  if (output_) {
    // Before the report, since an output that decodes at once has its error ready by then. One
    // that decodes in the background may have it reported by a later play.
    output_->prepare(sample);
    report_error(*sample);
    output_->voices().start(playing->id, sample, playing->start_ms, playing->plays,
                            gain_of(*playing));
  }
  return playing;
}

void Playback::make_room() {
  // Channels that ran out stay in the list until the next play clears them here.
  std::erase_if(channels_, [this](const auto& playing) { return !playing->running_at(now_ms()); });
  if (std::ssize(channels_) < Mixer::kVoices) return;
  // Starts are appended, so the first match is the oldest. If all repeat, the oldest of those has
  // to go.
  auto oldest = std::ranges::find(channels_, 1, &Playing::plays);
  if (oldest == channels_.end()) oldest = channels_.begin();
  // A handle may still hold this playing, so it is stopped properly and not just forgotten.
  stop(**oldest);
  channels_.erase(oldest);
}

void Playback::stop(Playing& playing) {
  if (playing.stopped_position) return;
  // Taken before the field is set, while the clock still decides. A playing that had already run
  // out gets the full length.
  playing.stopped_position = playing.position_at(now_ms());
  catch_up();
  if (output_) output_->voices().stop(playing.id);
}

void Playback::apply_volume(const Playing& playing) {
  if (!output_ || playing.stopped_position) return;
  catch_up();
  output_->voices().set_volume(playing.id, gain_of(playing));
}

void Playback::set_volume(double volume) {
  volume_ = volume;
  // The output is given the product of both volumes, so a new global one has to be sent for each
  // channel.
  for (const auto& playing : channels_) apply_volume(*playing);
}

std::vector<std::shared_ptr<Playing>> Playback::running() const {
  auto running = channels_;
  std::erase_if(running, [this](const auto& playing) { return !playing->running_at(now_ms()); });
  return running;
}

void Playback::catch_up() {
  if (output_) output_->advance_to(now_ms());
}

void Playback::report_error(Sample& sample) {
  const std::string error = sample.take_error();
  if (!error.empty()) log_.write(fmt::format("sound \"{}\" is silent: {}", sample.name(), error));
}

double Playback::gain_of(const Playing& playing) const {
  constexpr double kLoudest = 16;
  // Half volume on a channel and half overall give 0.25; a negative or NaN product gives silence.
  return up_to(playing.transform.volume * volume_, kLoudest);
}

}  // namespace platform
