#pragma once

#include "platform/display/art_plan.h"
#include "platform/display/painter.h"
#include "platform/display/stage.h"
#include "platform/render/layer_stack.h"
#include "platform/render/texture_cache.h"

namespace platform {

/// Draws the display list through an SDL renderer.
class Renderer : public Painter {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  void prepare(const ArtPlan& plan) override;
  void forget_plan() override;
  Picture capture(const Stage& stage, int width, int height) override;
  /// Draws the stage into the window.
  void present(const Stage& stage);
  int shapes_rasterised() const { return textures_.shapes_rasterised(); }

 private:
  /// What an object inherits from its ancestors.
  struct Context {
    Matrix matrix;
    double alpha = 1;
    ColourEffect effect;
    /// The pixels that may be drawn on.
    Rect view;
    bool exact = false;
    /// Art drawn at steps of size, turn and fade (stepped_copies.h).
    bool stepped = false;
  };

  void start_on_plan();
  /// What the helpers have made, as textures.
  void take_made();
  void draw_at_quality(const Stage& stage, Vec2 size, bool exact);
  void draw_stage(const Stage& stage, Vec2 size, double sampling, bool exact);
  void stack(const DisplayObject& object, Context context);
  void stack(const Graphic& graphic, const Context& context);
  SdlTexture make_target(Vec2 size) const;
  /// Polygons are, only where a software renderer would fill large triangles.
  bool drawn_as_texture(const ArtPlan::Item& item) const;
  /// Window pixels to a stage pixel that art is rasterised for.
  double raster_pixel_scale() const;
  static bool fits_a_texture(const Polygon& polygon, const Matrix& matrix, const Rect& view);

  SDL_Renderer* renderer_;
  bool software_;
  TextureCache textures_;
  LayerStack layers_;
  /// Window pixels to a stage pixel, as last drawn.
  double pixel_scale_ = 1;
  Rect screen_ = Rect::between({}, kDesignSize);
  std::vector<ArtPlan::Item> plan_;
  SdlTexture resampled_;
  Vec2 resampled_size_;
};

}  // namespace platform
