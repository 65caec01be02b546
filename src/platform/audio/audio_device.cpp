#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice_bank.h"

namespace platform {
namespace {

/// 23 ms: about half a frame.
constexpr int kBufferFrames = 1024;

/// Decodes on a thread of its own, the latest request first: that is the one about to be heard.
class BackgroundDecoder {
 public:
  void add(std::shared_ptr<Sample> sample) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(sample));
    added_.notify_one();
  }

 private:
  std::shared_ptr<Sample> next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    added_.wait(lock, stop, [this] { return !waiting_.empty(); });
    if (stop.stop_requested()) return nullptr;
    auto sample = std::move(waiting_.back());
    waiting_.pop_back();
    return sample;
  }

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::vector<std::shared_ptr<Sample>> waiting_;
  std::jthread thread_{[this](const std::stop_token& stop) {
    while (const auto sample = next(stop)) sample->prepare();
  }};
};

/// SDL_mixer's own channels can't repeat from an offset and clip when summed, so it is handed the
/// finished mix.
class AudioDevice : public AudioOutput {
 public:
  AudioDevice() { Mix_HookMusic(&AudioDevice::fill, &voices_); }
  ~AudioDevice() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  VoiceBank& voices() override { return voices_; }
  void prepare(std::shared_ptr<Sample> sample) override { decoder_.add(std::move(sample)); }
  bool real_time() const override { return true; }
  void advance_to(double) override {}

 private:
  static void fill(void* voices, Uint8* stream, int bytes) {
    static_cast<VoiceBank*>(voices)->render(
        {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
  }

  VoiceBank voices_;
  BackgroundDecoder decoder_;
};

}  // namespace

std::unique_ptr<AudioOutput> open_audio_device(const Log& log) {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed: SDL converts for a device that wants another.
  if (started && Mix_OpenAudioDevice(VoiceBank::kRate, AUDIO_S16SYS, VoiceBank::kChannels,
                                     kBufferFrames, nullptr, 0) == 0) {
    return std::make_unique<AudioDevice>();
  }
  log.write(fmt::format("no sound device, playing silently: {}", SDL_GetError()));
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace platform
