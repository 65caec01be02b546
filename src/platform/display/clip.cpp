/*
 * Moves a clip along its timeline and keeps its children in step with its class. arrive() sets the
 * frame, adjusts the children and leaves the frame's script due; run_due_script() then runs it, so
 * a script finds its frame already laid out. The entries of placed_ match the class's placements
 * by index, and being weak they let code remove or keep a child without the timeline holding on to
 * it.
 */
#include "platform/display/clip.h"

#include <fmt/core.h>

#include <utility>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/display/clip_class.h"
#include "platform/display/library.h"
#include "platform/display/text_field.h"

namespace platform {
namespace {

// Scripts that jump on this often in a row are jumping in a circle.
constexpr int kMostScriptsInARow = 100;

}  // namespace

std::string_view Clip::class_name() const {
  return class_ ? std::string_view(class_->name) : std::string_view();
}

int Clip::total_frames() const { return class_ ? class_->length : 1; }

std::string_view Clip::label() const {
  const FrameName* label = class_ ? name_at(class_->labels, frame_) : nullptr;
  return label ? std::string_view(label->name) : std::string_view();
}

bool Clip::label_contains(std::string_view part) const {
  return label().find(part) != std::string_view::npos;
}

bool Clip::has_label(std::string_view label) const { return class_ && class_->frame_of(label) > 0; }

int Clip::frame_of(std::string_view label) const {
  if (const int frame = class_ ? class_->frame_of(label) : 0) return frame;
  throw Error(fmt::format(R"("{}" (class "{}") has no label "{}")", name, class_name(), label));
}

std::string_view Clip::scene() const {
  const FrameName* scene = class_ ? name_at(class_->scenes, frame_) : nullptr;
  return scene ? std::string_view(scene->name) : std::string_view();
}

int Clip::scene_frame() const {
  const FrameName* scene = class_ ? name_at(class_->scenes, frame_) : nullptr;
  // In a scene that begins on frame 11, frame 15 is the fifth: 15 - 11 + 1.
  return scene ? frame_ - scene->first + 1 : frame_;
}

void Clip::jump(int frame, bool play) {
  playing_ = play;
  frame = std::clamp(frame, 1, total_frames());
  // Jumping to the current frame only changes whether the clip plays; its script doesn't run
  // again. A clip without a class has one frame and so ends here, before library_ is needed.
  if (frame == frame_) return;
  // A script may drop the last other reference to this clip, which must outlive run_due_script().
  const ClipPtr held = shared(*this);
  arrive(frame, true);
  run_due_script();
}

void Clip::arrive(int frame, bool jumped) {
  const int previous_frame = std::exchange(frame_, frame);
  arrived_in_round_ = library_->playhead().round();
  script_due_ = true;
  place_children(previous_frame, jumped);
}

void Clip::run_due_script() {
  // A script that jumps its own clip comes back here. The new script stays due, and the loop of
  // the outer call runs it once the present one returns.
  if (script_running_) return;
  script_running_ = true;
  for (int runs = 0; std::exchange(script_due_, false); ++runs) {
    if (runs == kMostScriptsInARow) {
      library_->log_.script_error(fmt::format(R"(class "{}" jumps without end)", class_name()));
      break;
    }
    // The stop comes before the script, so that a script calling play() on this frame has the last
    // word.
    if (std::ranges::count(class_->stops, frame_) > 0) stop();
    if (const Library::Script* script = library_->script_of(*class_, frame_)) {
      library_->log_.guard([&] { (*script)(*this); });
    }
  }
  script_running_ = false;
}

void Clip::place_children(int previous_frame, bool jumped) {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Placement& placement = class_->placements[i];
    // On a plain step, a placement that is on every frame and never changes needs no work. A jump
    // looks at it too, as its child may have to come back.
    if (!jumped && placement.frames.empty() && !placement.animated()) continue;
    const Ptr child = placed_[i].lock();
    // A child that code moved to another parent is alive but no longer counts as here.
    const bool here = child && child->parent() == this;
    if (!placement.present_on(frame_)) {
      if (here) child->remove_from_parent();
      placed_[i].reset();
    } else if (!here) {
      // On a plain step, a child that is missing although its placement covered the previous frame
      // was taken away by code, and stays away.
      if (jumped || !placement.present_on(previous_frame)) place_child(i);
    } else if (placement.animated()) {
      pose_child(*child, placement);
    }
  }
}

void Clip::place_child(std::size_t index) {
  const Placement& placement = class_->placements[index];
  Ptr child;
  if (const auto* text = std::get_if<std::shared_ptr<const Text>>(&placement.graphic)) {
    child = std::make_shared<TextField>(**text);
  } else if (placement.clip) {
    child = library_->instantiate(placement.clip);
  } else {
    child = std::make_shared<Clip>();
    child->set_graphic(placement.graphic);
  }
  child->name = placement.name;
  child->solid = child->solid || placement.solid;
  if (placement.window) child->set_window(placement.window);
  pose_child(*child, placement);
  placed_[index] = child;
  // Adding can call listeners at once, so the child is named, posed and recorded first.
  add_child_at(*child, depth_for(index));
  // Follows the adding, so the start frame's script finds the child in its parent. Only a
  // placement whose child is a clip may have a start frame.
  if (placement.start_frame > 0) child->as_clip()->goto_and_stop(placement.start_frame);
}

// Just above the nearest earlier placement that is here, wherever code has moved that.
int Clip::depth_for(std::size_t index) const {
  while (index-- > 0) {
    const Ptr below = placed_[index].lock();
    if (below && below->parent() == this) return index_of(*below) + 1;
  }
  return 0;
}

void Clip::pose_child(DisplayObject& child, const Placement& placement) const {
  child.follow_timeline(class_->look_of(placement, frame_));
  // Texts and polygons keep the graphic they were placed with; only art changes by frame.
  if (!placement.shows_art()) return;
  const Art* art = placement.art_on(frame_);
  const Graphic graphic = art ? Graphic(art) : Graphic();
  if (graphic != child.graphic()) child.set_graphic(graphic);
}

}  // namespace platform
