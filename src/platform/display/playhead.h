#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Clip;
class DisplayObject;

/// Moves all timelines on together, and runs the frame scripts that had to wait.
class Playhead {
 public:
  /// One frame on for every playing clip under `root`, then their scripts.
  void advance(DisplayObject& root);
  /// The frame listeners are about to run: every frame now shown counts as seen.
  void begin_listener_round() { ++round_; }
  std::uint64_t round() const { return round_; }

  /// Has the clip's due script run at the next `run_scripts`.
  void defer_script(Clip& clip);
  /// Runs the first scripts of new clips. The runtime calls it whenever outside code has finished.
  void run_scripts();

 private:
  void collect_playing(DisplayObject& object, std::vector<std::shared_ptr<Clip>>& playing) const;

  std::uint64_t round_ = 0;
  std::vector<std::weak_ptr<Clip>> waiting_;
};

}  // namespace platform
