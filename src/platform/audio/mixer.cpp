/*
 * Names and owns the sounds, and leaves their playing to a shared `Playback`. New samples pass
 * through `admit`, which has a live output prepare them and ties the returned `Sound` to that
 * `Playback`. The queries read its list of running channels.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/playback.h"
#include "platform/storage/files.h"

namespace platform {

namespace fs = std::filesystem;

Mixer::Mixer(Log& log, const Clock& clock, fs::path sounds_folder,
             std::unique_ptr<AudioOutput> output)
    : folder_(std::move(sounds_folder)),
      playback_(std::make_shared<Playback>(log, clock, std::move(output))) {
  if (!playback_->real_time()) return;
  // With the error code, a folder that can't be opened gives an empty range instead of an
  // exception.
  std::error_code no_folder;
  for (const auto& entry : fs::directory_iterator(folder_, no_folder)) {
    if (entry.path().extension() == ".ogg") sound(entry.path().stem().string());
  }
}

Mixer::~Mixer() = default;

Sound Mixer::sound(std::string_view name) {
  // One sample for each name keeps handles from repeated calls equal and avoids opening the file
  // again.
  if (const auto known = library_.find(name); known != library_.end()) return known->second;
  const std::string key(name);
  // The right side runs first, so if it throws, no empty entry stays in the library.
  return library_[key] = admit(std::make_shared<Sample>(key, path_within(folder_, key + ".ogg")));
}

Sound Mixer::decode(std::string_view name, std::string bytes) {
  // Not kept in the library: two calls with the same name give two separate sounds.
  return admit(std::make_shared<Sample>(std::string(name), std::move(bytes)));
}

Sound Mixer::admit(std::shared_ptr<Sample> sample) {
  playback_->admit(sample);
  return {playback_, std::move(sample)};
}

double Mixer::volume() const { return playback_->volume(); }

void Mixer::set_volume(double volume) { playback_->set_volume(volume); }

void Mixer::stop_all() {
  for (const auto& playing : playback_->running()) playback_->stop(*playing);
}

std::vector<std::string> Mixer::playing() const {
  std::vector<std::string> names;
  for (const auto& playing : playback_->running()) names.push_back(playing->sample->name());
  return names;
}

std::vector<std::string> Mixer::loops() const {
  std::vector<std::string> names;
  for (const auto& playing : playback_->running()) {
    // `plays` is the number asked for, not what is left, so a loop in its last round still counts.
    if (playing->plays > 1) names.push_back(playing->sample->name());
  }
  return names;
}

void Mixer::update() { playback_->catch_up(); }

}  // namespace platform
