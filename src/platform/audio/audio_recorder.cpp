/*
 * Renders the mix to disk by the clock instead of for a device. Each advance turns the time since
 * the last one into frames, mixes them with the voices as they stand, appends them and then
 * rewrites the header. A change to a voice therefore belongs after an advance to the moment of the
 * change. `frames_` is both the place in time and the source of the sizes in the header.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice_bank.h"
#include "platform/core/error.h"

namespace platform {
namespace {

constexpr int kFrameBytes = VoiceBank::kChannels * 2;

std::string little_endian(std::int64_t value, int bytes) {
  std::string text;
  // Low byte first on any machine; a negative sample keeps its two's complement, so -2 in two
  // bytes gives FE FF.
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

std::string wav_header(std::int64_t frames) {
  constexpr int kPcm = 1;
  const std::string format = little_endian(kPcm, 2) + little_endian(VoiceBank::kChannels, 2) +
                             little_endian(VoiceBank::kRate, 4) +
                             little_endian(VoiceBank::kRate * kFrameBytes, 4) +
                             little_endian(kFrameBytes, 2) + little_endian(16, 2);
  const std::int64_t data_bytes = frames * kFrameBytes;
  const std::string chunks = "WAVEfmt " + little_endian(std::ssize(format), 4) + format + "data" +
                             little_endian(data_bytes, 4);
  // The RIFF size leaves out its own 8 bytes: 36 plus the data. The header is 44 bytes whatever
  // the sizes, so rewriting it never touches the samples.
  return "RIFF" + little_endian(std::ssize(chunks) + data_bytes, 4) + chunks;
}

/// The file is a whole WAV after every advance.
class AudioRecorder : public AudioOutput {
 public:
  explicit AudioRecorder(const std::filesystem::path& path)
      : path_(path), file_(path, std::ios::binary) {
    write_header();
  }

  VoiceBank& voices() override { return voices_; }
  void prepare(std::shared_ptr<Sample> sample) override { sample->prepare(); }
  bool real_time() const override { return false; }

  void advance_to(double now_ms) override {
    // Counted from time zero, not from the last call, so rounding doesn't add up: 10 ms is frame
    // 441.
    const auto due = static_cast<std::int64_t>(now_ms * VoiceBank::kRate / 1000);
    if (due <= frames_) return;
    // The last header write left the position just before the samples.
    file_.seekp(0, std::ios::end);
    while (frames_ < due) write_frames(std::min<std::int64_t>(due - frames_, VoiceBank::kRate));
    write_header();
  }

 private:
  void write_frames(std::int64_t count) {
    std::vector<std::int16_t> block(count * VoiceBank::kChannels);
    voices_.render(block);
    for (const std::int16_t value : block) file_ << little_endian(value, 2);
    frames_ += count;
  }

  void write_header() {
    // A stream stays failed, so this also catches a file that didn't open and samples that weren't
    // written.
    if (!(file_.seekp(0) << wav_header(frames_) << std::flush)) {
      throw Error("cannot write " + path_.string());
    }
  }

  std::filesystem::path path_;
  std::ofstream file_;
  VoiceBank voices_;
  std::int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> open_audio_recorder(const std::filesystem::path& wav_file) {
  return std::make_unique<AudioRecorder>(wav_file);
}

}  // namespace platform
