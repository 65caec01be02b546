/*
 * Drives the mixer with a clock that the tests move by hand, so positions, ends and repeats are
 * checked without waiting. Audio collects log lines and supplies a temporary directory; Recording
 * adds a mixer that writes its mix to a WAV file, which heard() reads back as numbers. There a
 * test starts or changes sounds and then asks for a stretch of time, and that request moves the
 * clock, updates the mixer and rereads the file. The last test feeds a VoiceBank directly, with
 * neither mixer nor clock.
 */
#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

#include "platform/audio/voice_bank.h"
#include "platform/audio/vorbis_stream.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Holds `late_tone`: half a second of silence, then as much of 440 Hz at half scale; 22 kHz mono.
const std::filesystem::path kSounds = "tests/platform/audio/sounds";

class Audio : public testing::Test {
 protected:
  std::vector<std::string> lines;
  Log log{[this](std::string_view line) { lines.emplace_back(line); }};
  Clock clock;
  test_support::TempDir dir;
};

// The tone lasts 1000 ms. From offset 600 each of the three passes takes 400 ms, so at 500 the
// position is 600 + (500 - 400) = 700, and the end comes at 1200, between the checks at 1190 and
// 1210.
TEST_F(Audio, PositionsFollowTheClockAndRepeatFromTheOffset) {
  Mixer mixer(log, clock, kSounds);
  const Sound tone = mixer.sound("late_tone");
  const SoundChannel once = tone.play();
  const SoundChannel thrice = tone.play(600, 3);
  const SoundChannel stopped = tone.play(0, 999);
  clock.advance_to(500);
  stopped.stop();
  EXPECT_NEAR(once.position(), 500, 0.1);
  EXPECT_NEAR(thrice.position(), 700, 0.1);
  // A single pass is no loop and a stopped channel has ended, which leaves the one played three
  // times.
  EXPECT_THAT(mixer.loops(), ElementsAre("late_tone"));

  clock.advance_to(1190);
  EXPECT_FALSE(once.playing());
  EXPECT_TRUE(thrice.playing());
  clock.advance_to(1210);
  EXPECT_TRUE(mixer.playing().empty());
  // A stopped channel keeps the position it had at the stop, however far the clock has gone on.
  EXPECT_NEAR(stopped.position(), 500, 0.1);
  EXPECT_FALSE(tone.play(5000, 999).playing());
}

// There are more effects than voices, so the oldest effect loses its voice to later ones. The
// music is older still, but it repeats and is spared.
TEST_F(Audio, ACrowdOfEffectsNeverTakesTheMusicsVoice) {
  Mixer mixer(log, clock, kSounds);
  const SoundChannel music = mixer.sound("late_tone").play(0, 999);
  const SoundChannel first = mixer.sound("late_tone").play();
  for (int i = 0; i < 100; ++i) mixer.sound("late_tone").play();
  EXPECT_TRUE(music.playing());
  EXPECT_FALSE(first.playing());
  EXPECT_EQ(std::ssize(mixer.playing()), Mixer::kVoices);
}

TEST_F(Audio, MissingAndBrokenSoundsAreLoggedOnceAndHandlesOutliveTheMixer) {
  dir.write("broken.ogg", "OggS and nothing more");
  auto mixer = std::make_unique<Mixer>(log, clock, dir.path());
  const Sound missing = mixer->sound("missing");
  const SoundChannel channel = mixer->sound("missing").play(0, 9);
  mixer->sound("broken").play();
  EXPECT_THAT(lines, ElementsAre(HasSubstr("missing"), HasSubstr("broken")));
  EXPECT_TRUE(channel.playing());

  // From here the handles have no mixer behind them: stop must do no harm, and play must return a
  // channel that tests false.
  mixer.reset();
  channel.stop();
  EXPECT_FALSE(missing.play());
}

TEST_F(Audio, TheDeviceOpensOrIsLoggedAsMissing) {
  // SDL takes the driver's name from the environment when its audio starts, so it is set before
  // each opening; the 1 overwrites an earlier value.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(open_audio_device(log));
  EXPECT_THAT(lines, ElementsAre(HasSubstr("no sound device")));

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = open_audio_device(log);
  ASSERT_TRUE(device);
  Mixer mixer(log, clock, kSounds, std::move(device));
  EXPECT_TRUE(mixer.sound("late_tone").play().playing());
}

class Recording : public Audio {
 protected:
  /// The left side between two times, as fractions of full scale.
  std::vector<double> heard(int from_ms, int to_ms) {
    // The order matters: the clock says how far to mix, update writes up to there, and only then
    // does the file hold the frames. An earlier stretch can still be asked for later, since the
    // file keeps it.
    clock.advance_to(to_ms);
    mixer.update();
    const std::string wav = read_file(dir / "mix.wav");
    std::vector<double> wave;
    // At 44100 Hz, 10 ms are 441 frames, so 150 ms is frame 6615.
    for (int frame = from_ms * 441 / 10; frame < to_ms * 441 / 10; ++frame) {
      std::int16_t value = 0;
      // After a 44-byte header each frame takes 4 bytes, the left sample first. If the mix is
      // shorter than the stretch asked for, at() throws.
      std::memcpy(&value, &wav.at(44 + frame * 4), 2);
      wave.push_back(value / 32768.0);
    }
    return wave;
  }
  // The highest signed value, not the largest magnitude. The stretch must not be empty, as
  // ranges::max needs an element.
  double peak(int from_ms, int to_ms) { return std::ranges::max(heard(from_ms, to_ms)); }

  Mixer mixer{log, clock, kSounds, open_audio_recorder(dir / "mix.wav")};
};

// Each pass from offset 300 lasts 700 ms: 200 of silence, then 500 of tone. So the tone sounds
// from 200 to 700 and from 900 to 1400, and then the mix is exactly zero.
TEST_F(Recording, RepeatsSkipWhatLiesBeforeTheOffsetAndKeepThePitch) {
  mixer.decode("bytes", read_file(kSounds / "late_tone.ogg")).play(300, 2);
  EXPECT_LT(peak(0, 150), 0.01);
  EXPECT_NEAR(peak(250, 650), 0.5, 0.04);
  EXPECT_LT(peak(710, 850), 0.01);
  EXPECT_NEAR(peak(950, 1150), 0.5, 0.04);
  EXPECT_EQ(peak(1410, 2000), 0);

  // Counts upward zero crossings, one a cycle: 132 in 300 ms. A 22 kHz file mixed at 44.1 kHz
  // without conversion would give about twice that.
  const std::vector<double> wave = heard(300, 600);
  int cycles = 0;
  for (std::size_t i = 1; i < wave.size(); ++i) cycles += wave[i - 1] < 0 && wave[i] >= 0;
  EXPECT_NEAR(cycles, 440 * 0.3, 1);
}

TEST_F(Recording, AStreamedTuneComesOutSampleForSampleAcrossItsRepeat) {
  const std::filesystem::path file = "assets/sounds/melodia1.ogg";
  VorbisStream whole(file);
  std::vector<std::int16_t> pcm(whole.frames() * 2);
  whole.read(pcm);
  // Starts one to two seconds before the end, on a whole second, so that 4.5 seconds of listening
  // cross the repeat at least twice. Whole seconds also make the start an exact frame number.
  const int start_ms = static_cast<int>(whole.frames() / 44100 - 1) * 1000;
  const std::int64_t start = start_ms / 10 * 441;

  mixer.decode("tune", read_file(file)).play(start_ms, 9);
  const std::vector<double> wave = heard(0, 4500);
  // From the end of the fade-in.
  for (std::int64_t i = 300; i < std::ssize(wave); ++i) {
    // Scaling by 32768 and back is exact in a double, so the samples can be compared for equality.
    // The modulo wraps to the offset, not to the start of the file.
    ASSERT_EQ(wave[i] * 32768, pcm[(start + i % (whole.frames() - start)) * 2]) << i;
  }
}

TEST_F(Recording, ALoopThatBeginsMidWaveRampsInAndRampsOutWhenItRunsOut) {
  const std::filesystem::path file = "assets/sounds/fire_zvuk.ogg";
  VorbisStream whole(file);
  ASSERT_EQ(whole.rate(), 44100);
  std::vector<std::int16_t> pcm(whole.frames() * whole.channels());
  whole.read(pcm);
  // The file has to begin and end away from zero; otherwise quiet edges would prove nothing about
  // the ramps.
  ASSERT_GT(std::abs(pcm.front()) / 32768.0, 0.03);
  ASSERT_GT(std::abs(pcm.back()) / 32768.0, 0.03);

  mixer.decode("fire", read_file(file)).play(0, 2);
  // Counted in frames. Dividing by 44 instead of 44.1 gives a time slightly past the real end, so
  // the last check looks only at what follows the sound.
  const int end = static_cast<int>(2 * whole.frames());
  const std::vector<double> wave = heard(0, end / 44 + 10);
  // Over its first and last 1.5 ms it is much quieter than the file there.
  const auto energy = [](auto first, auto last) {
    return std::transform_reduce(first, last, 0.0, std::plus<>(), [](double v) { return v * v; });
  };
  const double edge_of_file = energy(pcm.begin(), pcm.begin() + 64) / (32768.0 * 32768.0);
  const double end_of_file = energy(pcm.end() - 64, pcm.end()) / (32768.0 * 32768.0);
  EXPECT_LT(energy(wave.begin(), wave.begin() + 64), 0.05 * edge_of_file);
  EXPECT_LT(energy(wave.begin() + end - 64, wave.begin() + end), 0.05 * end_of_file);
  EXPECT_LT(std::abs(wave[0]), 0.002);
  EXPECT_EQ(peak(end / 44 + 1, end / 44 + 10), 0);
  // Between the ramps it plays as made.
  EXPECT_EQ(wave[1000] * 32768, pcm[1000]);
  EXPECT_EQ(wave[end - 1000] * 32768, pcm[pcm.size() - 1000]);
}

TEST_F(Recording, AStreamedTuneThatIsDamagedIsLoggedAndFallsSilent) {
  std::string bytes = read_file("assets/sounds/melodia1.ogg");
  bytes.replace(30'000, 20'000, 20'000, 'x');
  mixer.decode("tune", bytes).play();
  // Checked before the clock moves, so the damage must be reported by the time play returns, not
  // during mixing.
  EXPECT_THAT(lines, ElementsAre(HasSubstr("damaged data")));
  EXPECT_EQ(peak(4000, 5000), 0);
}

TEST_F(Recording, VolumesMultiplyAndAStopSilences) {
  // Offset 550 lies inside the tone, and the first pass lasts until 450 ms, beyond the last
  // window. The peaks are 0.5 * 0.5 = 0.25, then 0.125 with the mixer at half, then 0.25 again
  // with the channel at full.
  const SoundChannel channel = mixer.sound("late_tone").play(550, 99, {0.5});
  EXPECT_NEAR(peak(20, 100), 0.25, 0.02);
  mixer.set_volume(0.5);
  EXPECT_NEAR(peak(120, 200), 0.125, 0.02);
  channel.set_transform({1});
  EXPECT_NEAR(peak(220, 300), 0.25, 0.02);
  channel.stop();
  // A new transform must not bring a stopped channel back.
  channel.set_transform({1});
  EXPECT_EQ(peak(320, 400), 0);
}

TEST_F(Recording, FortyEightVoicesComeOutLoudButNotSquared) {
  // All start at the same moment, so their waves add up in phase to 24 times full scale.
  for (int i = 0; i < 48; ++i) mixer.sound("late_tone").play(550);
  const std::vector<double> wave = heard(100, 300);
  EXPECT_NEAR(std::ranges::max(wave), 0.92, 0.02);
  // A sine spends a tenth of its time this high; a clipped one nearly half.
  EXPECT_LT(std::ranges::count_if(wave, [](double v) { return v > 0.87; }), std::ssize(wave) / 7);
}

TEST_F(Audio, AFightsPileUpOfTheLoudestEffectsIsTurnedDownNotClipped) {
  Mixer mixer(log, clock, "assets/sounds", open_audio_recorder(dir / "fight.wav"));
  constexpr const char* kFight[] = {"mina_vybuch", "vystrel04_zvuk",  "vystrel03_zvuk",
                                    "roar_zvuk",   "auto_crash1",     "rev_zena01",
                                    "rev_muz04",   "dopadnutie_zvuk", "blesk_zvuk"};
  for (int round = 0; round < 3; ++round) {
    for (const char* name : kFight) mixer.sound(name).play();
    clock.advance_to(clock.now_ms() + 40);
  }
  clock.advance_to(2000);
  mixer.update();
  const std::string wav = read_file(dir / "fight.wav");
  // Takes every sample after the header, left and right alike, as magnitudes.
  std::vector<double> wave((wav.size() - 44) / 2);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    std::int16_t value = 0;
    std::memcpy(&value, &wav[44 + 2 * i], 2);
    wave[i] = std::abs(value / 32768.0);
  }
  // The lower bound shows that the crowd really drives the mix up to its ceiling; without it, a
  // mix that is merely quiet would pass.
  EXPECT_GT(std::ranges::max(wave), 0.8);
  EXPECT_LE(std::ranges::max(wave), 0.92);
  // Clipping would hold many samples at the top.
  EXPECT_LT(std::ranges::count_if(wave, [](double v) { return v > 0.9; }), std::ssize(wave) / 200);
}

TEST(VoiceQueue, KeepsOnlyTheLatestStateOfEachVoiceWhileNothingIsMixed) {
  const auto tone = std::make_shared<Sample>("late_tone", kSounds / "late_tone.ogg");
  tone->prepare();
  VoiceBank voices;
  std::vector<std::int16_t> out(2 * 4410);
  // A loop already playing, whose stop must not be lost in the crowd that follows.
  voices.start(-1, tone, 550, 99, 1);
  // Mixes 100 ms, so the loop is already sounding when its stop is queued. Were that stop lost,
  // its peak of 0.5 would show at the end.
  voices.render(out);
  voices.stop(-1);
  // Starts of sounds long over, as the clock runs while the device is stuck. The tone opens on
  // silence, so those that are kept are not heard below.
  for (int id = 2; id < 100'000; ++id) voices.start(id, tone, 0, id % 3 ? 1 : 9, 1);
  voices.start(0, tone, 550, 99, 1);
  // The last pass has an odd index, so 0.25 is the volume that must remain.
  for (int i = 0; i < 10'000; ++i) voices.set_volume(0, i % 2 ? 0.25 : 0.75);
  // Started and stopped between two renders, this one must never be heard.
  voices.start(1, tone, 550, 1, 1);
  voices.stop(1);
  EXPECT_LE(voices.pending_changes(), VoiceBank::kMostPending);

  // The first render takes in the queued changes; the second overwrites its output, so the peak is
  // measured 100 ms later.
  voices.render(out);
  voices.render(out);
  // Only the loop started last sounds, at its last volume.
  EXPECT_NEAR(std::ranges::max(out) / 32768.0, 0.5 * 0.25, 0.02);
  EXPECT_EQ(voices.pending_changes(), 0);
}

}  // namespace
}  // namespace platform
