#pragma once

#include <cairo.h>

#include <functional>

#include "platform/art/art.h"
#include "platform/core/owned.h"

/// Cairo for the other files of this folder.
namespace platform {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

/// A surface on the picture's own pixels, which must outlive it.
Surface surface_on(const Picture& picture);
void set_source(cairo_t* canvas, Colour colour);

/// Has `paint` draw, in its own coordinates, onto a clear picture of `bounds` with a margin, at
/// `scale` pixels to the unit across and down. The scale is lowered where the picture would be too
/// large for a texture.
Raster rasterise_box(const Rect& bounds, Vec2 scale, const std::function<void(cairo_t*)>& paint);

}  // namespace platform
