/*
 * Lets Cairo draw straight into a Picture's memory. rasterise_box sizes the picture, maps the
 * caller's coordinates onto its pixels and returns it with the box it covers in those coordinates.
 */
#include "platform/art/canvas.h"

#include <bit>

#include "platform/core/numbers.h"

namespace platform {
namespace {

constexpr int kMarginPixels = 2;
constexpr double kLongestSide = 4000;

// Mesa's software renderer compiles further shaders for sides that are powers of two: in mid-play.
int awkward(int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? side + 1 : side; }

}  // namespace

// Cairo writes through the const picture, so its pixel vector must not be resized while the
// surface is in use.
Surface surface_on(const Picture& picture) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
  return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width,
                                                     picture.height, picture.width * 4));
}

void set_source(cairo_t* canvas, Colour colour) {
  cairo_set_source_rgba(canvas, colour.r, colour.g, colour.b, colour.a);
}

Raster rasterise_box(const Rect& bounds, Vec2 scale, const std::function<void(cairo_t*)>& paint) {
  // The negated comparisons also turn away a NaN scale.
  if (bounds.empty() || !(scale.x > 0) || !(scale.y > 0)) return {Picture::filled(1, 1), {}};
  // Both axes shrink by one factor, which keeps the proportions: 1000 by 500 units at scale 8
  // would be 8000 pixels wide, so the scale becomes 4.
  scale = scale *
          std::min(1.0, kLongestSide / std::max(bounds.width * scale.x, bounds.height * scale.y));
  // Whole pixels from the origin, so that art drawn unscaled stays on the pixel grid.
  const double left = std::floor(bounds.x * scale.x) - kMarginPixels;
  const double top = std::floor(bounds.y * scale.y) - kMarginPixels;
  // Bounds from 0 to 12 at scale 1 give left -2 and 16 pixels, which awkward makes 17.
  const int width = awkward(to_int(std::ceil(bounds.right() * scale.x) - left) + kMarginPixels);
  const int height = awkward(to_int(std::ceil(bounds.bottom() * scale.y) - top) + kMarginPixels);

  Raster raster{Picture::filled(width, height),
                {left / scale.x, top / scale.y, width / scale.x, height / scale.y}};
  const Surface surface = surface_on(raster.picture);
  const Canvas canvas(cairo_create(surface.get()));
  // The shift is in pixels, so it has to precede the scaling.
  cairo_translate(canvas.get(), -left, -top);
  cairo_scale(canvas.get(), scale.x, scale.y);
  paint(canvas.get());
  cairo_surface_flush(surface.get());
  return raster;
}

}  // namespace platform
