#pragma once

#include <span>
#include <string_view>

namespace game {

/// The game's sounds.
enum class Snd {
  fire_snd,             ///< Fire breath.
  motorka_idle_snd,     ///< Motorbike.
  motorka_zrychli_snd,  ///< Motorbike speeding up.
  hit_snd,
  gold2_snd,
  roar_snd,
  car_idle_snd,
  car_speed_snd,
  stihacka_snd,  ///< Jet.
  sklo_snd,      ///< Glass.
  truck_speed_snd,
  truck_idle_snd,
  heli_snd,
  sirena_snd,  ///< Siren.
  train_snd,
  ufo_snd,
  blesk_snd,     ///< Lightning.
  potlesk1_snd,  ///< Applause.
  potlesk2_snd,
  dopadnutie_snd,  ///< Thud.
  muz01_snd,       ///< Men's screams.
  muz02_snd,
  muz03_snd,
  muz04_snd,
  muz05_snd,
  zena01_snd,  ///< Women's screams.
  zena02_snd,
  gorm01_snd,  ///< Growls.
  gorm02_snd,
  gorm03_snd,
  umrtie_snd,     ///< Death.
  vystrel01_snd,  ///< Shots.
  vystrel02_snd,
  vystrel03_snd,
  vystrel04_snd,
  smash01_snd,
  smash02_snd,
  dupot_snd,           ///< Footfall.
  ovca_snd,            ///< Bleat.
  au_snd,              ///< Ouch.
  hlt_snd,             ///< Gulp.
  mina_vybuch_snd,     ///< Explosion.
  krabica_crash1_snd,  ///< Crates breaking.
  krabica_crash2_snd,
  krabica_crash3_snd,
  auto_crash1_snd,
  auto_crash2_snd,
  auto_crash4_snd,
  zvuk_over_snd,  ///< Buttons.
  zvuk_click_snd,
  zvuk_odraz_snd,  ///< Bounce.
  prazdne_snd,     ///< Pop-up.
  yeah_snd,
  melodia1_snd,  ///< Menu music.
  melodia2_snd,  ///< Level music.
  melodia3_snd,  ///< Win music.
  gold_snd,
  klapnutie_snd,  ///< Clack.
  smash03_snd,
  truck_bang1_snd,
  truck_bang2_snd,
  truck_hit_snd,
  auto_crash3_snd,
  zvuk_cink_snd,  ///< Chime.
  zvuk_svih_snd,  ///< Swish.
  prazdne2_snd,
};

struct SoundEntry {
  Snd id;
  /// Its name in the sound library.
  std::string_view file;
};

/// In the order of `Snd`.
std::span<const SoundEntry> sound_table();

}  // namespace game
