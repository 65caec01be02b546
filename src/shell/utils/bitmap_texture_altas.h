#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/clip.h"

namespace shell {

/// Named regions of one picture, as an XML list of `SubTexture` elements describes them.
class BitmapTextureAltas {
 public:
  /// Throws Error on a malformed description.
  BitmapTextureAltas(platform::Picture picture, const std::string& description);

  /// Both throw Error for an unknown name.
  platform::Rect getRect(const std::string& name) const;
  platform::ClipPtr getBitmap(const std::string& name);

 private:
  platform::Picture picture_;
  std::map<std::string, platform::Rect> regions_;
  std::map<std::string, std::shared_ptr<const platform::Picture>> cut_;
};

}  // namespace shell
