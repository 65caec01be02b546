#pragma once

#include "platform/art/picture.h"

namespace platform {

class DisplayObject;
class Stage;
struct ClipClass;

/// What the app needs of the renderer.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Readies everything that an object or a class can come to show, on any of its frames, for
  /// `scale` stage pixels to a unit of its own coordinates, so that none of it is rasterised
  /// mid-play.
  virtual void prepare(const DisplayObject& object, double scale) = 0;
  virtual void prepare(const ClipClass& clip_class, double scale) = 0;

  /// The stage as a window of this size would show it, on black.
  virtual Picture capture(const Stage& stage, int width, int height) = 0;
};

}  // namespace platform
