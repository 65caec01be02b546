/*
 * Switches between two tunes on separate channels and remembers in `pozicia_melodia2` where the
 * second was left. Each switch first reloads `transform1` from the store, which also undoes
 * whatever a fade took from it. A fade lowers that volume frame by frame and after five seconds
 * hands over to the second tune.
 */
#include "game/root/music.h"

#include "game/root/sound_switches.h"
#include "platform/core/numbers.h"

namespace game {
namespace {

// The tune repeats from where it was resumed; from near its end that would be a stutter for good.
constexpr double kShortestRepeatMs = 12'000;

void updateChannel(Audio& audio) {
  // From 1 this takes about 98 frames; the volume then rests near 0.02 and does not reach zero.
  if (audio.transform1.volume <= 0.02) return;
  audio.transform1.volume -= 0.01;
  audio.melodia1_ch.set_transform(audio.transform1);
}

void stopSound(FrontEnd& front) {
  Audio& audio = front.game.audio;
  // A faded volume is below 1. Exactly 1 means it was set anew during the wait, as both switches
  // do, so the tunes are left alone.
  if (audio.transform1.volume == 1) return;
  audio.melodia2_ch.stop();
  prepni_melodia1(front, false);
  prepni_melodia2(front, true);
}

}  // namespace

void prepni_melodia1(FrontEnd& front, bool on) {
  Audio& audio = front.game.audio;
  audio.transform1 = stored_volume(front, store_key::kHudba);
  // Also when switching on: a tune whose channel is replaced could never be stopped.
  audio.melodia1_ch.stop();
  if (on) audio.melodia1_ch = audio.music(Snd::melodia1_snd);
}

void prepni_melodia2(FrontEnd& front, bool on) {
  Audio& audio = front.game.audio;
  audio.transform1 = stored_volume(front, store_key::kHudba);
  if (on) {
    audio.melodia2_ch.stop();
    audio.melodia2_ch = audio.music(Snd::melodia2_snd, front.pozicia_melodia2);
  } else if (audio.melodia2_ch) {
    const double position = audio.melodia2_ch.position();
    // In a tune of 60,000 ms, leaving at 50,000 has 10,000 left and starts over at 1000; leaving
    // at 40,000 resumes there.
    const bool near_end = audio.length_ms(Snd::melodia2_snd) - position < kShortestRepeatMs;
    front.pozicia_melodia2 = near_end ? kLevelTuneStartMs : platform::to_int(position);
    audio.melodia2_ch.stop();
  }
}

void spustac_melodia1(FrontEnd& front) {
  prepni_melodia1(front, true);
  front.melodia1_spustena = true;
}

void fade_to_level_tune(FrontEnd& front) {
  // A number for each fade keeps one that ends from removing the frame handler of a later one.
  const std::string key = "fade" + std::to_string(++front.fades_started);
  front.stage().on(platform::event::kEnterFrame, key,
                   [&front] { updateChannel(front.game.audio); });
  front.tweens().wait(5, [&front, key] {
    front.stage().off(platform::event::kEnterFrame, key);
    stopSound(front);
  });
}

}  // namespace game
