#pragma once

#include <memory>
#include <string_view>

#include "platform/display/library.h"

namespace shell {

/// A shape as pixels, from its origin to its lower right corner.
inline platform::Picture picture_of(platform::Library& library, std::string_view art) {
  const platform::Art& shape = library.art().get(art);
  const platform::Raster raster = shape.rasterise(1);
  auto picture = platform::Picture::filled(static_cast<int>(std::lround(shape.bounds().right())),
                                           static_cast<int>(std::lround(shape.bounds().bottom())));
  picture.draw(raster.picture, {.tx = raster.box.x, .ty = raster.box.y});
  return picture;
}

/// A display object that shows a picture.
inline platform::ClipPtr make_bitmap(std::shared_ptr<const platform::Picture> picture) {
  auto bitmap = std::make_shared<platform::Clip>();
  bitmap->set_graphic(std::move(picture));
  return bitmap;
}
inline platform::ClipPtr make_bitmap(platform::Picture picture) {
  return make_bitmap(std::make_shared<const platform::Picture>(std::move(picture)));
}

}  // namespace shell
