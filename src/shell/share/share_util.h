#pragma once

#include <optional>

#include "shell/share/social_share.h"

namespace shell {

/// Holds a screenshot, stamps it, and saves or shares it.
class ShareUtil {
 public:
  explicit ShareUtil(Context& context) : context_(context), social_(context) {}

  /// Takes the art of the watermark, for small and for large screens, and sets sharing up.
  void initialize(std::string_view watermarkLumo, std::string_view watermarkLumo2x);
  void snap(platform::Picture picture);
  /// Saves the picture and tells the user how that went. False without one, or when it failed.
  bool saveLocal();
  void share();
  void clear() { bitmapToShare.reset(); }

 private:
  Context& context_;
  SocialShare social_;
  bool social_set_up_ = false;
  std::optional<platform::Picture> watermark_;
  std::optional<platform::Picture> bitmapToShare;
};

}  // namespace shell
