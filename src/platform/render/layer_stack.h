#pragma once

#include <variant>
#include <vector>

#include "platform/render/cells.h"
#include "platform/render/polygon_painter.h"
#include "platform/render/texture.h"

namespace platform {

/// One thing to draw.
struct Layer {
  std::variant<Texture*, std::shared_ptr<const Polygon>> shape;
  /// From the shape's own coordinates to pixels.
  Matrix matrix;
  double alpha = 1;
  ColourEffect effect;
  /// The pixels that may be drawn on.
  Rect view;
  /// Its matrix and alpha are stepped (stepped_copies.h).
  bool stepped = false;
};

/// A picture's layers, bottom first. Without a graphics card the cost of a frame is the number of
/// pixels painted, so it leaves out where large layers are clear and where nearer ones hide them.
class LayerStack {
 public:
  explicit LayerStack(SDL_Renderer* renderer) : renderer_(renderer), polygons_(renderer) {}

  void add(Layer layer) { entries_.push_back({std::move(layer)}); }
  /// Draws on black, and empties the stack.
  void draw(Vec2 size);

 private:
  struct Entry {
    Layer layer;
    bool hidden = false;
    /// Where it is to be drawn; empty for everywhere.
    std::vector<Rect> patches;
    /// Those of its patches that it wholly covers, drawn without blending.
    std::vector<Rect> opaque;
  };

  static void cull(Entry& entry, double cell_side, Cells& hidden);
  void draw(const Entry& entry);
  void limit_to(const Rect& view);

  SDL_Renderer* renderer_;
  PolygonPainter polygons_;
  std::vector<Entry> entries_;
};

}  // namespace platform
