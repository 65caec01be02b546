#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace game_test {

/// A decoded sound's channels, each at full scale 1.
struct Wave {
  int rate;
  std::vector<std::vector<double>> channels;

  Wave(std::span<const std::int16_t> pcm, int channel_count, int rate);
};

/// Loudness of the loudest 100 ms, K-weighted, in LUFS.
double loudest_lufs(const Wave& wave);
/// The peak between samples too, from four times oversampling, in dBTP.
double true_peak_db(const Wave& wave);
/// What the loudest 100 ms loses, in dB of plain power, once everything under 250 Hz is cut.
double bass_cut_drop_db(const Wave& wave);

}  // namespace game_test
