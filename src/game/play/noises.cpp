/*
 * Plays one randomly chosen take of a sound and keeps its channel. Smash, growl and metal crash
 * share auto_crash1_ch, where a later sound replaces the handle of the earlier one, while wood
 * goes to auto_crash2_ch.
 */
#include "game/play/noises.h"

namespace game {
namespace {

void play_one_of(Game& game, std::initializer_list<Snd> takes) {
  game.audio.auto_crash1_ch = game.audio.effect(game.runtime.random.one_of(takes));
}

}  // namespace

void smash(Game& game) { play_one_of(game, {Snd::smash01_snd, Snd::smash02_snd}); }

void growl(Game& game) { play_one_of(game, {Snd::gorm01_snd, Snd::gorm02_snd, Snd::gorm03_snd}); }

void crash_metal(Game& game) {
  play_one_of(game, {Snd::auto_crash1_snd, Snd::auto_crash2_snd, Snd::auto_crash4_snd});
}

void crash_wood(Game& game) {
  game.audio.auto_crash2_ch = game.audio.effect(game.runtime.random.one_of(
      {Snd::krabica_crash1_snd, Snd::krabica_crash2_snd, Snd::krabica_crash3_snd}));
}

}  // namespace game
