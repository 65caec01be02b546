#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/utils/sound_manager.h"

namespace shell {

struct SoundRequest {
  struct Entity {
    /// Its kind.
    std::string taxonomy;
    double distanceToHero = 0;
  };
  Entity entity;
  /// "step", "attack", "speech" …
  std::string type;
};

/// Sounds that a game's entities ask for, limited by distance and by a cool-down for each type.
class SoundRequests {
 public:
  SoundRequests(platform::Runtime& runtime, SoundManager& sounds)
      : runtime_(runtime), sounds_(sounds) {}

  /// The alternatives that entities of a kind play for a type of request.
  void setSound(const std::string& clazz, const std::string& type, SoundSpec::List sound);
  void addRequest(SoundRequest request) { queue_.push_back(std::move(request)); }
  /// Plays the queue up to its first request that is far, unknown or a repeat, and empties it.
  void playSoundRequests();

 private:
  struct Choice {
    SoundSpec::List items;
    double last_played_ms = 0;
  };

  void play_one_of(const SoundSpec::List& items, double volume);

  platform::Runtime& runtime_;
  SoundManager& sounds_;
  std::map<std::pair<std::string, std::string>, Choice> choices_;
  std::vector<SoundRequest> queue_;
};

}  // namespace shell
