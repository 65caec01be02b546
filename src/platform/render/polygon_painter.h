#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/graphic.h"
#include "platform/render/sdl.h"

namespace platform {

/// A closed box with sides along the axes, which a software renderer fills row by row.
bool is_upright_box(const Polygon& polygon, const Matrix& matrix);

/// Draws polygons as triangles, with a rim one pixel wide that fades out to smooth their edges.
class PolygonPainter {
 public:
  explicit PolygonPainter(SDL_Renderer* renderer)
      : renderer_(renderer), software_(is_software(renderer)) {}

  void draw(const std::shared_ptr<const Polygon>& polygon, const Matrix& matrix, double alpha,
            const ColourEffect& effect);

 private:
  struct Triangles {
    std::weak_ptr<const Polygon> of;
    std::vector<int> corners;
  };
  /// A corner on the screen, and the step from it that lies one pixel from both its edges.
  struct Corner {
    Vec2 at;
    Vec2 outward;
    Colour colour;
  };

  const std::vector<int>& triangles_of(const std::shared_ptr<const Polygon>& polygon);
  void find_corners(const Polygon& polygon, const Matrix& matrix);
  void fill(const std::vector<int>& triangles);
  /// Fills an outline that isn't turned row by row, and gives false for one that is.
  bool fill_rows(const Matrix& matrix);
  /// A band along the outline between two offsets, with a share of the colour's alpha at each.
  void band(bool closed, double inner, float inner_alpha, double outer, float outer_alpha);
  void flush(const std::vector<int>& indices);

  SDL_Renderer* renderer_;
  bool software_;
  std::unordered_map<const Polygon*, Triangles> triangles_;
  std::vector<Corner> corners_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<double> crossings_;
  std::vector<SDL_Rect> spans_;
};

}  // namespace platform
