#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/audio/sound.h"

namespace shell {

/// What to play: nothing, a sound, a library sound, an alias, or a list. A list is a call
/// [what, loops, start, volume, fade, channel] when it reads as one, else a set of alternatives.
struct SoundSpec {
  struct Library {
    std::string name;
  };
  struct Alias {
    std::string name;
  };
  using List = std::vector<SoundSpec>;

  /// A number has a meaning only inside a call.
  std::variant<std::monostate, platform::Sound, Library, Alias, List, double> value;
};

struct PlayOptions {
  int loops = 0;
  double startTime = 0;
  /// Percent.
  int volume = 50;
  bool fadeIn = false;
  int channelSpec = -1;
};

}  // namespace shell
