/*
 * Decodes the recordings named in the game's sound table and measures them, so that a badly
 * mastered file fails by name. A recording is read whole into one run of samples interleaved by
 * channel, and positions in it are indices into that run. Peaks and loudness come from the sound
 * meter, the simpler levels from the class here. The lists below say which files loop, which are
 * tunes and which are started part way in. Files are found relative to the working directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/model/sounds.h"
#include "game/sound_meter.h"
#include "platform/audio/vorbis_stream.h"

namespace {

struct Start {
  const char* name;
  int ms = 0;
};

// A name appears once for each point it is started from, so one sound can have two entries.
constexpr Start kLateStarts[] = {
    {"dupot_zvuk", 200},   {"melodia2", 1000},  {"ovca_zvuk", 300},     {"ovca_zvuk", 1000},
    {"prazdne", 210},      {"rev02_zvuk", 500}, {"rev03_zvuk", 500},    {"rev_muz01", 1000},
    {"rev_muz02", 1000},   {"rev_muz03", 1000}, {"speed_minicar", 100}, {"stihacka_zvuk", 100},
    {"stihacka_zvuk", 200}};

// The time is where a repeat begins, 0 if left out: the end of melodia2 must join on to its first
// second mark.
constexpr Start kLoops[] = {{"fire_zvuk"},  {"heli_zvuk"},         {"idle_minicar"},
                            {"melodia1"},   {"melodia2", 1000},    {"melodia3"},
                            {"train_zvuk"}, {"motorka_idle_zvuk"}, {"truck_idle"},
                            {"ufo_zvuk"},   {"truck_speed"}};

constexpr const char* kTunes[] = {"melodia1", "melodia2", "melodia3"};

// About 583 out of 32768.
constexpr double kAudibleDb = -35;

// Full scale is 0 and half of it about -6. Zero gives minus infinity, which still compares as the
// quietest.
double decibels(double amplitude) { return 20 * std::log10(amplitude / 32768); }

/// A file of assets/sounds, decoded as the mixer does it.
class Recording : public platform::VorbisStream {
 public:
  explicit Recording(const std::string& name)
      : VorbisStream(std::filesystem::path("assets/sounds") / (name + ".ogg")),
        pcm_(frames() * channels()) {
    // The base class has opened the file before `pcm_` is sized, so the buffer holds exactly all
    // frames of all channels.
    read(pcm_);
  }

  std::span<const std::int16_t> pcm() const { return pcm_; }

  /// The index in `pcm` of the frame at that time.
  std::size_t index(int ms) const { return std::size_t{1} * ms * rate() / 1000 * channels(); }

  /// The RMS level of up to 150 ms.
  double level_from(std::size_t first) const {
    const std::size_t end = std::min(first + index(150), pcm().size());
    double energy = 0;
    for (std::size_t i = first; i < end; ++i) energy += pcm()[i] * pcm()[i];
    // Divides by a full 150 ms even where the sound ends sooner, so a short one reads lower: 75 ms
    // of a steady tone comes out 3 dB down.
    return decibels(std::sqrt(energy / static_cast<double>(index(150))));
  }

  /// The steepest step from frame to frame in the 2 ms from `first`.
  int steepest_step_from(std::size_t first) const {
    int steepest = 0;
    // Begins one frame in, so that each sample is compared with the one before it in the same
    // channel. The range is not clamped: 2 ms must be left after `first`.
    for (std::size_t i = first + channels(); i < first + index(2); ++i) {
      steepest = std::max(steepest, std::abs(pcm()[i] - pcm()[i - channels()]));
    }
    return steepest;
  }

 private:
  std::vector<std::int16_t> pcm_;
};

bool is_in(const auto& names, const std::string& name) {
  return std::ranges::any_of(names, [&](const auto& entry) { return name == entry; });
}

TEST(SoundFiles, EverySoundIsAudibleAtOnceAndLeavesHeadroom) {
  for (const game::SoundEntry& entry : game::sound_table()) {
    const std::string name(entry.file);
    SCOPED_TRACE(name);
    const Recording sound(name);
    EXPECT_GT(sound.level_from(0), kAudibleDb);
    const game_test::Wave wave(sound.pcm(), sound.channels(), sound.rate());
    EXPECT_LE(game_test::true_peak_db(wave), -1);
  }
}

// Effects sit between -16 and -12 LUFS, over the tunes, and keep what a small speaker can play.
TEST(SoundFiles, EffectsAreMasteredLoudAndCarryAboveTheBass) {
  for (const game::SoundEntry& entry : game::sound_table()) {
    const std::string name(entry.file);
    if (is_in(kTunes, name)) continue;
    SCOPED_TRACE(name);
    const Recording sound(name);
    const game_test::Wave wave(sound.pcm(), sound.channels(), sound.rate());
    const double lufs = game_test::loudest_lufs(wave);
    EXPECT_GE(lufs, -16);
    EXPECT_LE(lufs, -12);
    EXPECT_LE(game_test::bass_cut_drop_db(wave), 6);
  }
}

TEST(SoundFiles, OneShotsBeginInSilenceAndLoopsCarryNoOffset) {
  for (const game::SoundEntry& entry : game::sound_table()) {
    const std::string name(entry.file);
    SCOPED_TRACE(name);
    const Recording sound(name);
    const auto pcm = sound.pcm();
    if (!std::ranges::any_of(kLoops, [&](const Start& loop) { return name == loop.name; })) {
      // Takes the first frame's first and last channel, which are the same sample in mono. The
      // tiny addition keeps the logarithm finite on pure silence, and -50 dB is about 104 out of
      // 32768.
      EXPECT_LE(decibels(std::max(std::abs(pcm[0]), std::abs(pcm[sound.channels() - 1])) + 1e-9),
                -50);
      continue;
    }
    for (int side = 0; side < sound.channels(); ++side) {
      double sum = 0;
      for (std::size_t i = side; i < pcm.size(); i += sound.channels()) sum += pcm[i];
      // The mean of a channel is its constant offset; the limit is about 65 out of 32768.
      EXPECT_LE(std::abs(sum / static_cast<double>(sound.frames()) / 32768), 0.002);
    }
  }
}

TEST(SoundFiles, SoundsStartedPartWayInAreLoudThere) {
  for (const auto& [name, ms] : kLateStarts) {
    const Recording sound(name);
    // A sound opening at -20 dB must reach -26 at the late start, but one opening at -32 is held
    // to the floor of -35 and not to -38.
    EXPECT_GT(sound.level_from(sound.index(ms)), std::max(kAudibleDb, sound.level_from(0) - 6))
        << name << " from " << ms << " ms";
  }
}

TEST(SoundFiles, LoopsJoinWithoutAJumpOrAGap) {
  for (const auto& [name, ms] : kLoops) {
    SCOPED_TRACE(name);
    const Recording sound(name);
    const auto pcm = sound.pcm();
    // Leaves room for the 2 ms and 150 ms windows read from the loop's start.
    ASSERT_GT(pcm.size(), sound.index(ms + 1000));
    // The index is rounded down to a whole frame before channels are counted: in stereo at 44100
    // Hz, 5 ms is 220 frames and index 440. Adding `side` therefore picks the right channel.
    const std::size_t start = sound.index(ms);
    // The jump at the join is judged against the sound's own steps on both sides of it, since a
    // harsh sound hides a jump that a smooth one would not.
    const int usual_step = std::max(sound.steepest_step_from(start),
                                    sound.steepest_step_from(pcm.size() - sound.index(2)));
    for (int side = 0; side < sound.channels(); ++side) {
      const int step = pcm[start + side] - pcm[pcm.size() - sound.channels() + side];
      EXPECT_LE(std::abs(step), 1.5 * usual_step);
    }
    EXPECT_NEAR(sound.level_from(pcm.size() - sound.index(150)), sound.level_from(start), 10);
  }
}

}  // namespace
