#pragma once

#include <optional>
#include <vector>

#include "game/model/sounds.h"
#include "platform/audio/sound.h"

namespace platform {
class Mixer;
}

namespace game {

using platform::SoundChannel;
using platform::SoundTransform;

/// The sounds, their three volumes and the channels that the game keeps hold of:
/// `audio.zvuk_ch = audio.effect(Snd::hit_snd)`. Replacing a channel leaves its sound playing.
class Audio {
 public:
  static constexpr int kEngineRepeats = 9999;

  explicit Audio(platform::Mixer& mixer) : mixer_(mixer) {}

  /// Loads every sound, so that none is decoded mid-play, and sets the three volumes to 1.
  void load();

  /// Once, at the effects volume.
  SoundChannel effect(Snd sound, double start_ms = 0) { return once(sound, transform2, start_ms); }
  SoundChannel once(Snd sound, SoundTransform volume, double start_ms = 0);
  /// An effect that repeats. It is remembered for `stop_loops`, whatever becomes of its channel.
  SoundChannel loop(Snd sound, SoundTransform volume, int plays = kEngineRepeats,
                    double start_ms = 0);
  /// Over and over, at the music volume.
  SoundChannel music(Snd sound, double start_ms = 0);

  double length_ms(Snd sound) { return find(sound).length_ms(); }

  /// Starts a loop on the engine channel; the one that it held plays on.
  void run_engine(Snd sound, SoundTransform volume, int plays = kEngineRepeats) {
    truck_idle_ch = loop(sound, volume, plays);
  }

  /// Sets `transform2` and the effect channels. Silence also reaches loops that no channel holds,
  /// and its end gives them back the volume that they had.
  void set_effects_volume(SoundTransform volume);

  /// Stops what the three engine channels hold.
  void stop_engines() const;
  /// Stops everything that `loop` has started.
  void stop_loops();

  SoundTransform transform1;  ///< Music.
  SoundTransform transform2;  ///< Effects.
  SoundTransform transform3;  ///< Engine loops, by distance.

  SoundChannel melodia1_ch, melodia2_ch;                      ///< Menu music; level and win music.
  SoundChannel truck_idle_ch, truck_speed_ch, truck_slow_ch;  ///< Engines.
  SoundChannel fire_ch;
  SoundChannel zvuk_ch;  ///< Buttons and cues.
  SoundChannel auto_crash1_ch, auto_crash2_ch, auto_crash3_ch;
  SoundChannel truck_bang1_ch, truck_bang2_ch, truck_hit_ch;
  SoundChannel mina_vybuch_ch;  ///< Explosions.

 private:
  platform::Sound find(Snd sound);

  struct Loop {
    SoundChannel channel;
    /// What it plays at once effects are on again; none when it started in silence.
    std::optional<SoundTransform> unmuted;
  };

  platform::Mixer& mixer_;
  std::vector<Loop> loops_;
};

}  // namespace game
