/*
 * Handles the one engine channel, whose volume is the effects volume in transform2 times a
 * loudness from 0 to 1.
 */
#include "game/play/engine_sound.h"

#include <algorithm>

namespace game {

void start_engine(Game& game, Snd sound, SoundTransform volume) {
  game.audio.truck_idle_ch.stop();
  game.audio.run_engine(sound, volume);
}

void set_engine_loudness(Game& game, double loudness) {
  Audio& audio = game.audio;
  game.enemies.hlasitost = loudness;
  audio.transform3.volume = audio.transform2.volume * loudness;
  audio.truck_idle_ch.set_transform(audio.transform3);
}

// With silent_at 50 and fade 20, the result is 1 up to 30 metres, 0.5 at 40 and 0 from 50.
double loudness_of(const Game& game, const Body& body, double silent_at, double fade) {
  return std::clamp((silent_at - vzdialenost(body, *game.dinosaur.cart)) / fade, 0.0, 1.0);
}

}  // namespace game
