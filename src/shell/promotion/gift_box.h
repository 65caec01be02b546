#pragma once

#include "shell/ad/ad_manager.h"
#include "shell/plugins/managed.h"

namespace shell {

/// The clip class "GiftBox", which a game's art may use for a button that opens the promotion
/// window.
class GiftBox {
 public:
  explicit GiftBox(Adverts& adverts) : adverts_(adverts) {
    adverts.context.runtime.library.set_factory("GiftBox", [this] { return make_box(); });
  }
  GiftBox(const GiftBox&) = delete;
  GiftBox& operator=(const GiftBox&) = delete;

  void updateAll(bool visible) { boxes.updateAll(visible); }
  void show() { adverts_.moregames(); }

 private:
  platform::ClipPtr make_box() {
    auto box = std::make_shared<platform::Clip>();
    boxes.add(*box);
    box->on(platform::event::kClick, "GiftBox",
            [this] { adverts_.context.stage().dispatch({.type = "showCrossPromotion"}); });
    return box;
  }

  Adverts& adverts_;
  Managed boxes;
};

}  // namespace shell
