#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ease.h"
#include "platform/display/graphic.h"
#include "platform/display/look.h"

namespace platform {

struct ClipClass;

/// A name for the frames from `first` up to the next such name: a label or a scene.
struct FrameName {
  std::string name;
  int first = 1;
};

struct FrameRange {
  int first = 1;
  int last = 1;
};

struct Keyframe {
  int frame = 1;
  Look look;
  /// Shown from here to the next key, in place of the placement's own.
  const Art* art = nullptr;
  /// Toward the next key.
  Ease ease = Ease::kLinear;
};

/// One child on a class's timeline.
struct Placement {
  std::string name;
  /// The class of the child; null for a plain graphic, a text or a point.
  std::shared_ptr<const ClipClass> clip;
  /// The frame that the child is stopped on; 0 lets it be.
  int start_frame = 0;
  Graphic graphic;
  /// When the art changes from frame to frame: one shape (or null) per frame, repeating.
  std::vector<const Art*> art_by_frame;

  Look rest;
  std::vector<Keyframe> keys;
  /// The index of the sibling that carries it, or -1.
  int carrier = -1;
  /// Empty: every frame.
  std::vector<FrameRange> frames;
  std::optional<Rect> window;
  bool solid = false;

  /// Whether it can differ from one frame to another.
  bool animated() const { return !keys.empty() || !art_by_frame.empty() || carrier >= 0; }
  bool shows_art() const {
    return !art_by_frame.empty() || std::holds_alternative<const Art*>(graphic);
  }
  bool present_on(int frame) const;
  /// Relative to its carrier, if it has one.
  Look look_on(int frame) const;
  /// Only for a placement that shows art.
  const Art* art_on(int frame) const;
};

/// A clip's timeline as its file defines it; shared by all instances. See docs/clips.md.
struct ClipClass {
  /// Empty for a clip defined in place.
  std::string name;
  int length = 1;
  /// Both in frame order.
  std::vector<FrameName> labels;
  std::vector<FrameName> scenes;
  std::vector<int> stops;
  /// Bottom first.
  std::vector<Placement> placements;
  /// See DisplayObject::drawn_in_steps.
  bool drawn_in_steps = false;

  /// The first frame of a label; 0 when there is no such label.
  int frame_of(std::string_view label) const;
  /// All frames of a label that exists.
  FrameRange range_of(std::string_view label) const;
  /// The look of a placement in the clip's own coordinates, its carriers applied.
  Look look_of(const Placement& placement, int frame) const;
};

/// The last of `names` that begins at or before `frame`, or null.
const FrameName* name_at(const std::vector<FrameName>& names, int frame);

}  // namespace platform
