#pragma once

#include "platform/art/picture.h"

namespace platform {

class ArtPlan;
class Stage;

/// What the app needs of the renderer.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Readies what the plan lists over the next few frames, on other threads, and keeps it until
  /// the next plan, so that none of it is rasterised mid-play.
  virtual void prepare(const ArtPlan& plan) = 0;
  /// Lets go of the plan, and returns once nothing is being made for it: before its art goes.
  virtual void forget_plan() = 0;

  /// The stage as a window of this size would show it, on black.
  virtual Picture capture(const Stage& stage, int width, int height) = 0;
};

}  // namespace platform
