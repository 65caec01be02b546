/*
 * Measures decoded sound in decibels. Samples are first split by channel and scaled to 1; loudness
 * and bass loss then pass the channels through chains of second-order filters and take the loudest
 * 100 ms, while the peak is sought in the unfiltered samples and between them. Nothing is kept
 * from one call to the next. A tiny amount is added before each logarithm, so silence gives a very
 * low number and not minus infinity.
 */
#include "game/sound_meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace game_test {
namespace {

// The coefficients are already divided by the leading one of the feedback side, which is why there
// is no a0.
struct Biquad {
  double b0, b1, b2, a1, a2;

  std::vector<double> apply(const std::vector<double>& in) const {
    std::vector<double> out(in.size());
    // The history starts at zero on each call, so one filter can serve several channels without
    // carrying sound across.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      out[i] = b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      // Shifts the history by one: the older value takes the newer one's place as the newer takes
      // the current sample.
      x2 = std::exchange(x1, in[i]);
      y2 = std::exchange(y1, out[i]);
    }
    return out;
  }
};

Biquad highpass(double rate, double centre, double q) {
  // The tangent makes up for the bending of frequencies in the bilinear transform, so the corner
  // falls on `centre` at any rate. It must lie below half the rate.
  const double k = std::tan(std::numbers::pi * centre / rate);
  const double norm = 1 + k / q + k * k;
  // The first three add up to zero, so a constant offset is removed entirely, while the very top
  // passes at gain 1.
  return {1 / norm, -2 / norm, 1 / norm, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
}

/// The loudness curve's lift of the treble, for any rate.
Biquad treble_shelf(double rate) {
  constexpr double kCentre = 1681.974450955533, kQ = 0.7071752369554196;
  // Low frequencies pass at gain 1 and the highest at kGain, about 4 dB up.
  constexpr double kGain = 1.5848647011308556, kBandGain = 1.2587209302325617;
  const double k = std::tan(std::numbers::pi * kCentre / rate);
  const double norm = 1 + k / kQ + k * k;
  return {(kGain + kBandGain * k / kQ + k * k) / norm, 2 * (k * k - kGain) / norm,
          (kGain - kBandGain * k / kQ + k * k) / norm, 2 * (k * k - 1) / norm,
          (1 - k / kQ + k * k) / norm};
}

// Takes the wave by value, so the caller's channel stays as it was.
std::vector<double> through(std::vector<double> wave, std::initializer_list<Biquad> filters) {
  for (const Biquad& filter : filters) wave = filter.apply(wave);
  return wave;
}

/// The highest mean over 100 ms of the power summed across channels.
double loudest_power(const std::vector<std::vector<double>>& channels, int rate) {
  // Needs at least one channel, and all of the same length.
  const std::size_t frames = channels.front().size();
  const auto window = static_cast<std::size_t>(rate / 10);
  double sum = 0, most = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    for (const auto& channel : channels) sum += channel[i] * channel[i];
    if (i >= window) {
      // Drops the frame that has just left the window, so the sum is kept up in one pass. With
      // 4410 frames to a window, frame 0 goes when frame 4410 comes in.
      for (const auto& channel : channels) sum -= channel[i - window] * channel[i - window];
    }
    most = std::max(most, sum);
  }
  // The divisor stays a whole window for shorter sounds too, so 50 ms of a steady tone reads 3 dB
  // low.
  return most / static_cast<double>(window);
}

double decibels_of_power(double power) { return 10 * std::log10(power + 1e-20); }

}  // namespace

Wave::Wave(std::span<const std::int16_t> pcm, int channel_count, int sample_rate)
    : rate(sample_rate), channels(channel_count) {
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // Deals the samples out in turn: in stereo, even indices go to the first channel and odd ones
    // to the second.
    channels[i % channel_count].push_back(pcm[i] / 32768.0);
  }
}

double loudest_lufs(const Wave& wave) {
  std::vector<std::vector<double>> weighted;
  for (const auto& channel : wave.channels) {
    weighted.push_back(through(
        channel,
        {treble_shelf(wave.rate), highpass(wave.rate, 38.13547087602444, 0.5003270373238773)}));
  }
  // The constant belongs to the loudness standard and offsets the gain the weighting has near 1
  // kHz.
  return -0.691 + decibels_of_power(loudest_power(weighted, wave.rate));
}

double true_peak_db(const Wave& wave) {
  // Windowed sinc for the three points between each pair of samples.
  constexpr int kTaps = 16;
  const auto interpolate = [](const std::vector<double>& x, std::size_t at, double offset) {
    double sum = 0;
    for (int k = -kTaps + 1; k <= kTaps; ++k) {
      const auto index = static_cast<std::ptrdiff_t>(at) + k;
      // Neighbours beyond either end count as silence.
      if (index < 0 || index >= std::ssize(x)) continue;
      const double t = offset - k;
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (kTaps + 1));
      // The offsets used are never whole numbers, so `t` is never zero here.
      sum += x[index] * window * std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
    }
    return sum;
  };
  double peak = 0;
  for (const auto& channel : wave.channels) {
    // The projection only decides the comparison; the value returned keeps its sign, hence the
    // further `abs` calls. The channel must not be empty.
    const double sample_peak = std::ranges::max(channel, {}, [](double v) { return std::abs(v); });
    peak = std::max(peak, std::abs(sample_peak));
    // Only beside loud samples can a peak between them come near the top.
    for (std::size_t i = 0; i + 1 < channel.size(); ++i) {
      if (std::max(std::abs(channel[i]), std::abs(channel[i + 1])) < 0.5 * std::abs(sample_peak)) {
        continue;
      }
      for (const double offset : {0.25, 0.5, 0.75}) {
        peak = std::max(peak, std::abs(interpolate(channel, i, offset)));
      }
    }
  }
  return 20 * std::log10(peak + 1e-20);
}

double bass_cut_drop_db(const Wave& wave) {
  std::vector<std::vector<double>> cut;
  for (const auto& channel : wave.channels) {
    // Fourth-order Butterworth: two stages at these Qs.
    cut.push_back(through(channel, {highpass(wave.rate, 250, 0.5411961001461969),
                                    highpass(wave.rate, 250, 1.3065629648763766)}));
  }
  // The loudest window is found anew after the cut and may lie elsewhere in the sound. A loss of 6
  // dB means that a quarter of the power is left.
  return decibels_of_power(loudest_power(wave.channels, wave.rate)) -
         decibels_of_power(loudest_power(cut, wave.rate));
}

}  // namespace game_test
