#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

class Library;
struct ClipClass;
struct Placement;

/// A display object with a timeline. docs/clips.md lists what code can rely on.
///
/// A Library makes clips of a class; one made with make_shared is empty and has one frame.
class Clip : public DisplayObject {
 public:
  /// Empty for a plain graphic or a clip defined in place.
  std::string_view class_name() const;
  /// Null for an empty clip or a plain graphic.
  const ClipClass* clip_class() const { return class_.get(); }

  /// Counted over the whole timeline, from 1.
  int frame() const { return frame_; }
  int total_frames() const;
  bool at_last_frame() const { return frame_ == total_frames(); }
  /// The last label at or before the frame; empty when there is none.
  std::string_view label() const;
  bool label_contains(std::string_view part) const;
  bool has_label(std::string_view label) const;
  /// The first frame of a label; throws Error when there is no such label.
  int frame_of(std::string_view label) const;
  std::string_view scene() const;
  /// The frame counted within its scene.
  int scene_frame() const;

  bool playing() const { return playing_; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void goto_and_play(int frame) { jump(frame, true); }
  void goto_and_stop(int frame) { jump(frame, false); }
  void goto_and_play(std::string_view label) { jump(frame_of(label), true); }
  void goto_and_stop(std::string_view label) { jump(frame_of(label), false); }

  Clip* as_clip() override { return this; }

 private:
  friend class Library;
  friend class Playhead;

  void jump(int frame, bool play);
  /// Shows `frame` and leaves its script due. A jump also brings back children that code removed.
  void arrive(int frame, bool jumped);
  void run_due_script();
  void place_children(int previous_frame, bool jumped);
  void place_child(std::size_t index);
  int depth_for(std::size_t index) const;
  void pose_child(DisplayObject& child, const Placement& placement) const;

  Library* library_ = nullptr;
  std::shared_ptr<const ClipClass> class_;
  /// The instance of each placement, while it has one.
  std::vector<std::weak_ptr<DisplayObject>> placed_;
  int frame_ = 1;
  bool playing_ = true;
  bool script_due_ = false;
  bool script_running_ = false;
  /// The Playhead's count of listener rounds when this frame was reached.
  std::uint64_t arrived_in_round_ = 0;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace platform
