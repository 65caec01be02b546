/*
 * Reads the regions of an atlas from XML once, then cuts a region out of the picture when its clip
 * is first asked for and keeps the cut, from which later clips of that name are made.
 */
#include "shell/utils/bitmap_texture_altas.h"

#include <pugixml.hpp>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "shell/display/pictures.h"

namespace shell {

BitmapTextureAltas::BitmapTextureAltas(platform::Picture picture, const std::string& description)
    : picture_(std::move(picture)) {
  pugi::xml_document document;
  if (!document.load_string(description.c_str()))
    throw platform::Error("malformed atlas description");
  for (const auto region : document.document_element().children("SubTexture")) {
    // A missing attribute counts as 0.
    const auto number = [&region](const char* name) { return region.attribute(name).as_double(); };
    regions_[region.attribute("name").value()] = {number("x"), number("y"), number("width"),
                                                  number("height")};
  }
}

platform::Rect BitmapTextureAltas::getRect(const std::string& name) const {
  const auto region = regions_.find(name);
  if (region == regions_.end()) throw platform::Error("the atlas has no region \"" + name + '"');
  return region->second;
}

platform::ClipPtr BitmapTextureAltas::getBitmap(const std::string& name) {
  // Throws before `cut_` can get an entry for an unknown name.
  const platform::Rect region = getRect(name);
  auto& cut = cut_[name];
  if (!cut) {
    auto picture =
        platform::Picture::filled(platform::to_int(region.width), platform::to_int(region.height));
    // The shift brings the region's corner to the origin: for one at 64, 32 the atlas is drawn at
    // -64, -32, and the new picture's size crops the rest.
    picture.draw(picture_, {.tx = -region.x, .ty = -region.y});
    cut = std::make_shared<const platform::Picture>(std::move(picture));
  }
  return make_bitmap(cut);
}

}  // namespace shell
