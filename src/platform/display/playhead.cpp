/*
 * Moves the playing clips on by one frame, then runs their scripts, and last the scripts of clips
 * made meanwhile.
 */
#include "platform/display/playhead.h"

#include <utility>

#include "platform/display/clip.h"

namespace platform {

void Playhead::advance(DisplayObject& root) {
  // Owning pointers keep each clip alive if a move or script drops it; on_stage is asked again at
  // each turn for the same reason.
  std::vector<ClipPtr> playing;
  collect_playing(root, playing);
  // All move before any script runs, so a script finds the whole stage on the same frame.
  for (const ClipPtr& clip : playing) {
    const bool wraps = clip->at_last_frame();
    if (clip->on_stage()) clip->arrive(wraps ? 1 : clip->frame() + 1, wraps);
  }
  for (const ClipPtr& clip : playing) {
    if (clip->on_stage()) clip->run_due_script();
  }
  run_scripts();
}

void Playhead::collect_playing(DisplayObject& object, std::vector<ClipPtr>& playing) const {
  Clip* clip = object.as_clip();
  if (clip && clip->playing() && clip->total_frames() > 1 && clip->arrived_in_round_ != round_) {
    playing.push_back(shared(*clip));
  }
  for (const auto& child : object.children()) {
    if (child->lively()) collect_playing(*child, playing);
  }
}

void Playhead::defer_script(Clip& clip) { waiting_.push_back(shared(clip)); }

void Playhead::run_scripts() {
  while (!waiting_.empty()) {
    // Scripts may make clips that join the queue, so it is emptied before the loop and looked at
    // again afterwards.
    for (const auto& entry : std::exchange(waiting_, {})) {
      if (const ClipPtr clip = entry.lock()) clip->run_due_script();
    }
  }
}

}  // namespace platform
