/*
 * Plays level 2 for fifteen seconds under chosen sound switches, records the mixer to a WAV file
 * and judges the raw samples. Each recording has its own folder and app, so the switches of one
 * can't reach the next. The tests then compare loudness by the second, the peak and whether the
 * recordings differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "drive/driver.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace drive {
namespace {

using Pcm = std::vector<std::int16_t>;

constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kValuesPerSecond = 2 * 44'100;
constexpr int kSeconds = 15;

/// What comes out of the mixer while the test player wrecks cars in the high street.
Pcm record_play(bool music, bool effects) {
  const test_support::TempDir folder;
  const auto wav = folder.path() / "play.wav";
  platform::Log log{[](std::string_view) {}};
  Driver driver(log, {.app_dir = "assets",
                      .data_dir = folder.path(),
                      .audio = platform::open_audio_recorder(wav)});
  driver.start_level(2);
  driver.answer("frames 24");
  // Both sounds start switched on, so only an unwanted one has its icon tapped.
  for (const auto& [on, icon] : {std::pair{effects, "658 30"}, {music, "714 30"}}) {
    if (on) continue;
    for (const std::string verb : {"down 1 ", "up 1 "}) driver.answer(verb + icon);
  }
  driver.answer("frames 2");
  // Whatever was recorded before this point, the taps included, is cut off. The header is skipped
  // even if the file is still shorter than it.
  const std::size_t start = std::max(platform::read_file(wav).size(), kHeaderBytes);
  driver.answer("autoplay " + std::to_string(24 * kSeconds));
  EXPECT_GT(driver.app().game_root()->game().counters.pocet_destroyed, 0);

  const std::string bytes = platform::read_file(wav).substr(start);
  Pcm pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  return pcm;
}

// Widened to int, the lowest sample -32768 can be negated. The samples must not be empty.
int peak(const Pcm& pcm) { return std::max<int>(std::ranges::max(pcm), -std::ranges::min(pcm)); }

/// The seconds that are louder than -40 dB.
int audible_seconds(const Pcm& pcm) {
  int count = 0;
  for (std::size_t start = 0; start + kValuesPerSecond <= pcm.size(); start += kValuesPerSecond) {
    double energy = 0;
    for (std::size_t i = start; i < start + kValuesPerSecond; ++i) energy += 1.0 * pcm[i] * pcm[i];
    // 328 is about a hundredth of the full scale of 32768, which is -40 dB. An unfinished last
    // second is not counted.
    count += std::sqrt(energy / kValuesPerSecond) > 328;
  }
  return count;
}

TEST(Recording, PlayHasMusicAndEffectsAndDoesNotClip) {
  const Pcm music = record_play(true, false);
  const Pcm effects = record_play(false, true);
  const Pcm both = record_play(true, true);
  EXPECT_GE(audible_seconds(music), kSeconds - 1);
  EXPECT_GE(audible_seconds(effects), kSeconds / 2);
  EXPECT_TRUE(both != music && both != effects);
  EXPECT_LT(peak(both), 32'000);
}

TEST(Recording, PlayIsSilentWithBothSwitchesOff) {
  const Pcm pcm = record_play(false, false);
  // Checked first, since an empty or short recording would prove no silence.
  ASSERT_GE(pcm.size(), (kSeconds - 1) * kValuesPerSecond);
  EXPECT_EQ(peak(pcm), 0);
}

}  // namespace
}  // namespace drive
