/*
 * Draws an outline into a raster: it measures the points, grows that box by the stroke's reach,
 * and has rasterise_box run a callback that draws in the outline's own units. The callback lays
 * the path once and keeps it through the fill, the seam stroke and the outer stroke, in that
 * order, so that the outer stroke ends on top.
 */
#include "platform/art/outline.h"

#include "platform/art/canvas.h"

namespace platform {
namespace {

// As far as the triangles' mitres reach.
constexpr double kMitreLimit = 2;

Rect bounds_of(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Vec2 low = points.front();
  Vec2 high = low;
  for (const Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return Rect::between(low, high);
}

void trace(cairo_t* canvas, const Outline& outline) {
  // With no current point cairo treats the first line-to as a move-to, so the path needs no
  // separate start.
  for (const Vec2 point : outline.points) cairo_line_to(canvas, point.x, point.y);
  if (outline.closed) cairo_close_path(canvas);
}

}  // namespace

Raster rasterise(const Outline& outline, Vec2 scale) {
  const Rect shape = bounds_of(outline.points);
  // A mitre's tip lies at most half the stroke width times the limit from its corner: a width of 3
  // gives 3 * 2 / 2 = 3 units on each side.
  const double reach = outline.stroke.a > 0 ? outline.stroke_width * kMitreLimit / 2 : 0;
  const Rect box{shape.x - reach, shape.y - reach, shape.width + 2 * reach,
                 shape.height + 2 * reach};
  return rasterise_box(box, scale, [&](cairo_t* canvas) {
    trace(canvas, outline);
    if (outline.closed && outline.fill_top.a + outline.fill_bottom.a > 0) {
      const auto& [top, bottom] = std::pair{outline.fill_top, outline.fill_bottom};
      // The gradient spans the points' own box, not the grown one, so a wider stroke doesn't shift
      // the colours.
      const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(
          cairo_pattern_create_linear(0, shape.y, 0, shape.bottom()));
      cairo_pattern_add_color_stop_rgba(gradient.get(), 0, top.r, top.g, top.b, top.a);
      cairo_pattern_add_color_stop_rgba(gradient.get(), 1, bottom.r, bottom.g, bottom.b, bottom.a);
      cairo_set_source(canvas, gradient.get());
      cairo_fill_preserve(canvas);
      // Half a pixel more all round, so that shapes laid edge to edge leave no seam between them.
      cairo_set_line_width(canvas, 1 / std::min(scale.x, scale.y));
      cairo_stroke_preserve(canvas);
    }
    if (outline.stroke.a > 0 && outline.stroke_width > 0) {
      set_source(canvas, outline.stroke);
      cairo_set_line_width(canvas, outline.stroke_width);
      cairo_set_line_join(canvas, CAIRO_LINE_JOIN_MITER);
      cairo_set_miter_limit(canvas, kMitreLimit);
      cairo_stroke_preserve(canvas);
    }
    cairo_new_path(canvas);
  });
}

}  // namespace platform
