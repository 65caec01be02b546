/*
 * Paints polygons with a gradient fill, a stroke and edges smoothed by thin fading bands. draw()
 * first places the corners and their outward directions in `corners_`, which the later steps read
 * and recolour. The fill goes row by row on a software renderer where the shape isn't turned, and
 * otherwise through cached triangles. Triangles and bands gather in `vertices_`, which flush()
 * submits and empties; it must be empty before the next batch, since indices count from its start.
 */
#include "platform/render/polygon_painter.h"

#include <numeric>

namespace platform {
namespace {

// Past this many entries the whole cache is dropped, and polygons still in use are cut up again
// when next drawn.
constexpr std::size_t kPolygonsBeforeSweep = 4096;

// 1 when the points run clockwise on the screen, else -1.
double winding(const std::vector<Vec2>& points) {
  double area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    area += cross(points[i], points[(i + 1) % points.size()]);
  }
  // The sum is twice the signed area, of which only the sign matters. An outline without area
  // counts as clockwise.
  return area < 0 ? -1 : 1;
}

// Clips ears. An outline that crosses itself has none at some point, and loses a corner anyway.
std::vector<int> triangulate(const std::vector<Vec2>& points) {
  // Multiplying by this lets the same tests serve outlines of either direction.
  const double turn = winding(points);
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> triangles;
  // Each cut removes one corner, so n points give n - 2 triangles, and fewer than three give none.
  // The square 0, 1, 2, 3 yields 3, 0, 1 and then 3, 1, 2.
  for (std::size_t i = 0, misses = 0; left.size() > 2; i %= left.size()) {
    const int ear[] = {left[(i + left.size() - 1) % left.size()], left[i],
                       left[(i + 1) % left.size()]};
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    const auto inside = [&](int other) {
      const Vec2 p = points[other];
      // Compared by position, so that a repeated point doesn't block an ear that it is a corner
      // of. Points on an edge count as inside.
      return p != a && p != b && p != c && cross(b - a, p - a) * turn >= 0 &&
             cross(c - b, p - b) * turn >= 0 && cross(a - c, p - c) * turn >= 0;
    };
    const bool is_ear = cross(b - a, c - b) * turn > 0 && std::ranges::none_of(left, inside);
    // After a full round without an ear the corner is cut regardless; otherwise the loop would
    // never end.
    if (!is_ear && ++misses <= left.size()) {
      ++i;
      continue;
    }
    triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    misses = 0;
  }
  return triangles;
}

Vec2 normal_of(Vec2 edge) {
  const double length = edge.length();
  // Points that coincide give a zero vector instead of a division by zero.
  return length > 0 ? Vec2{edge.y, -edge.x} / length : Vec2{};
}

Colour affected(Colour colour, double alpha, const ColourEffect& effect) {
  return {colour.r * effect.keep + effect.add.r, colour.g * effect.keep + effect.add.g,
          colour.b * effect.keep + effect.add.b, colour.a * static_cast<float>(alpha)};
}

}  // namespace

void PolygonPainter::draw(const std::shared_ptr<const Polygon>& polygon, const Matrix& matrix,
                          double alpha, const ColourEffect& effect) {
  const bool filled = polygon->closed && polygon->fill_top.a + polygon->fill_bottom.a > 0;
  const bool stroked = polygon->stroke.a > 0 && polygon->stroke_width > 0;
  if (polygon->points.size() < 2 || (!filled && !stroked)) return;
  // Must come before filling and stroking, which both work from `corners_`.
  find_corners(*polygon, matrix);

  if (filled) {
    const Rect box = polygon->bounds();
    for (std::size_t i = 0; i < corners_.size(); ++i) {
      // Measured in the polygon's own coordinates, so the gradient turns and flips with the shape.
      const double depth = box.height > 0 ? (polygon->points[i].y - box.y) / box.height : 0;
      corners_[i].colour =
          affected(mix(polygon->fill_top, polygon->fill_bottom, depth), alpha, effect);
    }
    if (!fill_rows(matrix)) fill(triangles_of(polygon));
    // Fades from full at the outline to nothing one pixel outside. With a stroke, the stroke's own
    // bands cover that edge.
    if (!stroked) band(true, 0, 1, 1, 0);
  }
  if (stroked) {
    const double width = polygon->stroke_width * matrix.largest_scale();
    // The solid core is a pixel narrower than the stroke, and each side fades over one pixel:
    // width 5 is solid to 2 and gone at 3. Below one pixel the core vanishes and the alpha shrinks
    // instead, so width 0.4 is drawn at 0.4 of its alpha.
    const double core = std::max(width - 1, 0.0) / 2;
    const Colour colour = affected(polygon->stroke, alpha * std::min(width, 1.0), effect);
    for (Corner& corner : corners_) corner.colour = colour;
    band(polygon->closed, -core, 1, core, 1);
    band(polygon->closed, core, 1, core + 1, 0);
    band(polygon->closed, -core, 1, -core - 1, 0);
  }
}

const std::vector<int>& PolygonPainter::triangles_of(
    const std::shared_ptr<const Polygon>& polygon) {
  // Swept before the lookup, so the reference returned holds until a later call.
  if (triangles_.size() > kPolygonsBeforeSweep) triangles_.clear();
  Triangles& known = triangles_[polygon.get()];
  // A new polygon may get the address of a freed one. The expired owner reveals this, as it does
  // an entry just created, and the triangles are made afresh. They are indices, so they serve
  // under any matrix.
  if (known.of.expired()) known = {polygon, triangulate(polygon->points)};
  return known.corners;
}

void PolygonPainter::find_corners(const Polygon& polygon, const Matrix& matrix) {
  corners_.clear();
  for (const Vec2 point : polygon.points) corners_.push_back({.at = matrix.apply(point)});
  // A negative determinant mirrors the outline, which reverses its direction on the screen and so
  // which side is outside.
  const bool mirrored = matrix.a * matrix.d < matrix.b * matrix.c;
  const double outside = winding(polygon.points) * (mirrored ? -1 : 1);
  const std::size_t count = corners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Vec2 before = normal_of(corners_[i].at - corners_[(i + count - 1) % count].at);
    Vec2 after = normal_of(corners_[(i + 1) % count].at - corners_[i].at);
    // An open line has no edge before its first point or after its last, so its ends are cut
    // square to their one edge.
    if (!polygon.closed && i == 0) before = after;
    if (!polygon.closed && i == count - 1) after = before;
    // A mitre, cut short at sharp corners.
    const double spread = std::max(1 + before.x * after.x + before.y * after.y, 0.5);
    // At a right angle with normals (0, -1) and (1, 0) the spread is 1 and the result (1, -1),
    // which keeps both edges at the same distance. The lower bound of 0.5 limits its length to 2.
    corners_[i].outward = (before + after) * (outside / spread);
  }
}

void PolygonPainter::fill(const std::vector<int>& triangles) {
  for (const Corner& corner : corners_) vertices_.push_back(vertex(corner.at, corner.colour));
  flush(triangles);
}

bool is_upright_box(const Polygon& polygon, const Matrix& matrix) {
  const std::vector<Vec2>& points = polygon.points;
  // The points are compared in their own coordinates: without a turn, the matrix can't tilt a
  // side.
  if (!polygon.closed || points.size() != 4 || matrix.b != 0 || matrix.c != 0) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 from = points[i];
    const Vec2 to = points[(i + 1) % 4];
    const Vec2 next = points[(i + 2) % 4];
    const bool across = from.y == to.y && to.x == next.x;
    const bool down = from.x == to.x && to.y == next.y;
    if (!across && !down) return false;
  }
  return true;
}

bool PolygonPainter::fill_rows(const Matrix& matrix) {
  // A software renderer mixes the corners' colours at every pixel of a triangle, and blends
  // through a picture of its whole box; rows of one colour it fills at once. Unturned, the colour
  // changes only from row to row.
  if (!software_ || matrix.b != 0 || matrix.c != 0) return false;
  const auto [top, bottom] =
      std::ranges::minmax(corners_, {}, [](const Corner& c) { return c.at.y; });
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  auto first = static_cast<int>(std::round(top.at.y));
  auto end = static_cast<int>(std::round(bottom.at.y));
  if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
    // The clip limits the rows visited, but the height below stays that of the whole shape, so the
    // gradient matches between patches drawn separately.
    first = std::max(first, clip.y);
    end = std::min(end, clip.y + clip.h);
  }
  const double height = bottom.at.y - top.at.y;
  SDL_Color colour{};
  spans_.clear();
  const auto flush = [&] {
    if (spans_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_,
                               colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
    spans_.clear();
  };
  for (int y = first; y < end; ++y) {
    const double middle = y + 0.5;
    const double depth = height > 0 ? std::clamp((middle - top.at.y) / height, 0.0, 1.0) : 0;
    const SDL_Color here = vertex({}, mix(top.colour, bottom.colour, depth)).color;
    // Rows are gathered while their colour stays the same. The old colour's rows must go out
    // before it is replaced.
    if (here.r != colour.r || here.g != colour.g || here.b != colour.b || here.a != colour.a) {
      flush();
      colour = here;
    }
    // Where the row's middle crosses the outline; a pixel is inside when its middle is.
    crossings_.clear();
    for (std::size_t i = 0; i < corners_.size(); ++i) {
      const Vec2 from = corners_[i].at;
      const Vec2 to = corners_[(i + 1) % corners_.size()].at;
      // A corner exactly on the middle belongs to one side only, so crossings come in pairs. Level
      // edges are skipped too, which rules out a division by zero below.
      if ((from.y <= middle) == (to.y <= middle)) continue;
      crossings_.push_back(from.x + (middle - from.y) * (to.x - from.x) / (to.y - from.y));
    }
    std::ranges::sort(crossings_);
    for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
      // The first pixel whose middle is at or past the crossing. Crossings at 2.3 and 5.7 give 2
      // and 6, so pixels 2 to 5 are filled.
      const auto left = static_cast<int>(std::ceil(crossings_[i] - 0.5));
      const auto right = static_cast<int>(std::ceil(crossings_[i + 1] - 0.5));
      if (right > left) spans_.push_back({left, y, right - left, 1});
    }
  }
  flush();
  return true;
}

void PolygonPainter::band(bool closed, double inner, float inner_alpha, double outer,
                          float outer_alpha) {
  for (const Corner& corner : corners_) {
    const auto [r, g, b, a] = corner.colour;
    // Two vertices for each corner, inner then outer, so corner i has 2i and 2i + 1.
    vertices_.push_back(vertex(corner.at + corner.outward * inner, {r, g, b, a * inner_alpha}));
    vertices_.push_back(vertex(corner.at + corner.outward * outer, {r, g, b, a * outer_alpha}));
  }
  indices_.clear();
  const int count = static_cast<int>(vertices_.size());
  // A closed band joins the last pair to the first: with three corners, `next` after 4 is 0. An
  // open one stops a pair earlier.
  for (int i = 0; i < (closed ? count : count - 2); i += 2) {
    const int next = (i + 2) % count;
    indices_.insert(indices_.end(), {i, i + 1, next, next, i + 1, next + 1});
  }
  flush(indices_);
}

void PolygonPainter::flush(const std::vector<int>& indices) {
  // Skies and ground are most of the screen, and not blending them saves much on a software GPU.
  const bool opaque = std::ranges::all_of(
      vertices_, [](const SDL_Vertex& corner) { return corner.color.a == 255; });
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices.data(), static_cast<int>(indices.size()));
  vertices_.clear();
}

}  // namespace platform
