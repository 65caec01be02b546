#pragma once

#include <set>
#include <utility>

#include "platform/display/painter.h"
#include "platform/render/polygon_painter.h"
#include "platform/render/texture_cache.h"

namespace platform {

/// Draws the display list through an SDL renderer.
class Renderer : public Painter {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  void prepare(const DisplayObject& object, double scale) override;
  void prepare(const ClipClass& clip_class, double scale) override;
  Picture capture(const Stage& stage, int width, int height) override;
  /// Draws the stage into the window.
  void present(const Stage& stage);
  int rasterisations() const { return textures_.rasterisations(); }

 private:
  /// What an object inherits from its ancestors.
  struct Context {
    Matrix matrix;
    double alpha = 1;
    ColourEffect effect;
    /// The pixels that may be drawn on.
    Rect view;
    bool exact = false;
  };

  void prepare(const Graphic& graphic, double scale);
  void draw_at_quality(const Stage& stage, Vec2 size, bool exact);
  void draw_stage(const Stage& stage, Vec2 size, double supersampling, bool exact);
  void draw(const DisplayObject& object, Context context);
  void draw(const Graphic& graphic, const Context& context);
  void limit_to(const Rect& view);
  SdlTexture make_target(Vec2 size) const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
  PolygonPainter polygons_;
  /// Window pixels to a stage pixel, as last drawn.
  double pixel_scale_ = 1;
  /// The classes readied since the last frame, and at what scale.
  std::set<std::pair<const ClipClass*, float>> prepared_;
  SdlTexture supersampled_;
  Vec2 supersampled_size_;
};

}  // namespace platform
