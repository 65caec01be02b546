#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "platform/display/graphic.h"

namespace platform {

class DisplayObject;
struct ClipClass;

/// A list of the art, texts and polygons that a scene can come to show, each at its largest, for
/// Painter::prepare. Scales are in stage pixels to a unit of the thing's own coordinates.
class ArtPlan {
 public:
  struct Item {
    Graphic graphic;
    Vec2 scale;
  };

  /// What an object shows now, and what its running timelines will bring.
  void add(const DisplayObject& object, Vec2 scale);
  /// Every frame of a class and of the classes within it: for clips that code sends about.
  void add(const ClipClass& clip_class, Vec2 scale);

  /// In the order added.
  const std::vector<Item>& items() const { return items_; }

 private:
  void add(const Graphic& graphic, Vec2 scale);
  bool is_new(const void* thing, Vec2 scale);

  std::vector<Item> items_;
  std::set<std::tuple<const void*, float, float>> seen_;
};

}  // namespace platform
