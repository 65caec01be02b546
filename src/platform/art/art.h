#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/art/picture.h"
#include "platform/core/geometry.h"

namespace platform {

class Log;

/// A picture of something drawn in its own coordinates, and the box there that the picture covers.
struct Raster {
  Picture picture;
  Rect box;
};

/// One shape of an SVG file in one palette. The costly work is done on first use. It may be
/// rasterised on several threads at once.
class Art {
 public:
  virtual ~Art() = default;

  /// "file#id@palette".
  virtual const std::string& reference() const = 0;
  /// The box round everything it draws.
  virtual Rect bounds() const = 0;
  /// Whether it draws anything at this point.
  virtual bool covers(Vec2 point) const = 0;
  /// Draws it at `scale` pixels to the unit across and down, with a clear margin for smooth
  /// sampling.
  virtual Raster rasterise(Vec2 scale) const = 0;
  Raster rasterise(double scale) const { return rasterise(Vec2{scale, scale}); }
};

/// The SVG files under one folder, each read when first asked for.
class ArtStore {
 public:
  /// A picture that a file may not embed is left out of its shapes, and said so in `log`.
  ArtStore(std::filesystem::path folder, const Log& log);
  ~ArtStore();

  /// The shape "file#id@palette…", which lives as long as the store. Throws Error when the file
  /// is missing or malformed, or lacks the id.
  const Art& get(std::string_view reference);

 private:
  struct Files;
  std::unique_ptr<Files> files_;
};

}  // namespace platform
