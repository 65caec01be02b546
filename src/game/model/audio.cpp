/*
 * Plays sounds through the mixer and keeps a list of the loops it has started, so that they can be
 * silenced, restored or stopped without their channels being held elsewhere. An effects volume of
 * 0 marks silence, both when a loop starts and when the volume changes.
 */
#include "game/model/audio.h"

#include "platform/audio/mixer.h"

namespace game {
namespace {

constexpr int kMusicRepeats = 999;

}  // namespace

void Audio::load() {
  for (const SoundEntry& entry : sound_table()) find(entry.id);
  transform1 = transform2 = transform3 = {};
}

SoundChannel Audio::once(Snd sound, SoundTransform volume, double start_ms) {
  return find(sound).play(start_ms, 1, volume);
}

SoundChannel Audio::loop(Snd sound, SoundTransform volume, int plays, double start_ms) {
  // Finished loops are dropped here, so the list doesn't grow with each new one.
  std::erase_if(loops_, [](const Loop& loop) { return !loop.channel.playing(); });
  const bool silent = transform2.volume == 0;
  const SoundChannel channel = find(sound).play(start_ms, plays, silent ? transform2 : volume);
  loops_.push_back({.channel = channel});
  // A loop asked for at 0.4 during silence plays at 0 and gets 0.4 once effects return.
  if (silent && volume.volume > 0) loops_.back().unmuted = volume;
  return channel;
}

SoundChannel Audio::music(Snd sound, double start_ms) {
  return find(sound).play(start_ms, kMusicRepeats, transform1);
}

void Audio::set_effects_volume(SoundTransform volume) {
  // Must be read before `transform2` is overwritten.
  const bool was_silent = transform2.volume == 0;
  transform2 = volume;
  for (Loop& loop : loops_) {
    if (volume.volume == 0) {
      // Saved only on the way into silence; a second mute would otherwise store 0 as the volume to
      // restore.
      if (!was_silent) loop.unmuted = loop.channel.transform();
      loop.channel.set_transform(volume);
    } else if (was_silent) {
      loop.channel.set_transform(loop.unmuted.value_or(volume));
    }
  }
  // After the loops: the channels that the game holds take the effects volume itself.
  for (const SoundChannel& channel :
       {truck_speed_ch, truck_idle_ch, truck_bang1_ch, truck_bang2_ch, mina_vybuch_ch, truck_hit_ch,
        auto_crash1_ch, auto_crash2_ch, auto_crash3_ch, fire_ch, zvuk_ch}) {
    channel.set_transform(volume);
  }
}

void Audio::stop_engines() const {
  truck_speed_ch.stop();
  truck_idle_ch.stop();
  truck_slow_ch.stop();
}

void Audio::stop_loops() {
  for (const Loop& loop : loops_) loop.channel.stop();
  loops_.clear();
}

// The id is the index, so the table must keep the order of `Snd`.
platform::Sound Audio::find(Snd sound) {
  return mixer_.sound(sound_table()[static_cast<std::size_t>(sound)].file);
}

}  // namespace game
