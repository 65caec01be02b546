/*
 * Shakes the camera and flashes the stage white. A shake lives in the camera's record and moves on
 * by one step a frame, while the flicker is a set of delayed tweens on the stage.
 */
#include "game/play/screen_effects.h"

namespace game {
namespace {

struct Flash {
  double at_seconds;
  double whiteness;
  double over_seconds = 0;
};

// The last entry fades out from 0.4 to 0.7 seconds; the others switch at once.
constexpr Flash kFlicker[] = {{0, 0.9}, {0.05, 0}, {0.1, 0.9}, {0.2, 0}, {0.3, 0.8}, {0.4, 0, 0.3}};

}  // namespace

void zatras(Game& game, int intensity, double duration) {
  Shake& shake = game.camera.zemetras2;
  // Zero starts a shake, while an empty counter means none. `megajump` isn't touched, so a quake
  // under way lasts until the new shake ends.
  shake.pocitadlo = 0;
  shake.cas = duration;
  shake.intenzita = intensity;
}

void progress_shake(Game& game) {
  Shake& shake = game.camera.zemetras2;
  if (!shake.pocitadlo) return;
  *shake.pocitadlo += 5.0 / 30;
  const double reach = shake.intenzita / 2.0;
  shake.offset = {game.runtime.random.between(-reach, reach),
                  game.runtime.random.between(-reach, reach)};
  if (*shake.pocitadlo <= shake.cas) return;
  shake.pocitadlo.reset();
  shake.offset = {};
  shake.megajump = false;
}

void ach_ukaz(Game& game) {
  game.root.add_child(*game.hud.helper);
  const Snd applause = game.runtime.random.one_of({Snd::potlesk1_snd, Snd::potlesk2_snd});
  for (const Snd sound : {Snd::blesk_snd, Snd::mina_vybuch_snd, applause}) {
    game.audio.zvuk_ch = game.audio.effect(sound);
  }
  for (const Flash& flash : kFlicker) {
    game.runtime.tweens.to(
        *game.runtime.stage, flash.over_seconds,
        {.colour = platform::ColourEffect::tint(platform::kWhite, flash.whiteness),
         .delay = flash.at_seconds});
  }
}

void end_flicker(Game& game) {
  // Tweens still waiting would tint the stage again, so they go before the colour is reset.
  game.runtime.tweens.kill(*game.runtime.stage);
  game.runtime.stage->set_colour({});
}

}  // namespace game
