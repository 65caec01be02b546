#pragma once

#include <vector>

#include "shell/context.h"

namespace shell {

/// The window of the publisher's other games. It lays itself out whenever it is put on the stage.
class CrossPromotionWindow : public platform::Clip {
 public:
  /// Its art.
  static constexpr std::string_view background = "shell/promotion#moregamesBackground_png";
  static constexpr std::string_view title = "shell/promotion#moregamesTitle_png";
  static constexpr std::string_view closeButton = "shell/promotion#closeButton_png";

  explicit CrossPromotionWindow(Context& context);

  /// Shows up to eight of the tiles, from a random start.
  void setDataProvider(const std::vector<platform::ClipPtr>& tiles);
  void show() { set_alpha(1); }

 private:
  void lay_out();
  void close();

  Context& context_;
  platform::ClipPtr bg, container, button;
};

}  // namespace shell
