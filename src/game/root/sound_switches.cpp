/*
 * Keeps each sound switch in two places, the store and the frame of its corner icon, and applies
 * the resulting volume to the audio. The toggles read the icon to learn the current state;
 * save_switch updates both places together.
 */
#include "game/root/sound_switches.h"

#include "game/root/progress.h"

namespace game {
namespace {

constexpr int kIconOn = 1;
constexpr int kIconOff = 2;

SoundTransform save_switch(FrontEnd& front, std::string_view icon, std::string_view key, bool on) {
  front.clip(icon).goto_and_stop(on ? kIconOn : kIconOff);
  front.game.so9.set_int(key, on ? 1 : 0);
  front.game.so9.flush();
  return stored_volume(front, key);
}

}  // namespace

// Only a stored 1 is audible; any other value gives volume 0.
SoundTransform stored_volume(const FrontEnd& front, std::string_view key) {
  return {stored(front, key) == 1 ? 1.0 : 0.0};
}

void switch_effects(FrontEnd& front, bool on) {
  Audio& audio = front.game.audio;
  audio.set_effects_volume(save_switch(front, "efekty5", store_key::kEfekty, on));
  // Follows the effects volume, so it is worked out again after each switch: hlasitost 0.5 gives
  // 0.5 when on and 0 when off.
  audio.transform3.volume = audio.transform2.volume * front.game.enemies.hlasitost;
}

void switch_music(FrontEnd& front, bool on) {
  Audio& audio = front.game.audio;
  audio.transform1 = save_switch(front, "hudba5", store_key::kHudba, on);
  audio.melodia1_ch.set_transform(audio.transform1);
  audio.melodia2_ch.set_transform(audio.transform1);
}

void prepni_efekty(FrontEnd& front) {
  switch_effects(front, front.clip("efekty5").frame() == kIconOff);
}

void prepni_hudbu(FrontEnd& front) {
  // Read before switch_music, which changes this frame.
  const bool on = front.clip("hudba5").frame() == kIconOff;
  switch_music(front, on);
  Audio& audio = front.game.audio;
  // A channel that already exists has just had its volume set, so a new one is started only where
  // there is none.
  if (on && front.game.root.scene() == kMenuScene && !audio.melodia1_ch) {
    audio.melodia1_ch = audio.music(Snd::melodia1_snd);
  }
}

}  // namespace game
