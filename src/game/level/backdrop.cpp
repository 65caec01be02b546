#include "game/level/backdrop.h"

#include <cmath>

namespace game {
namespace {

/// About where the dinosaur's feet are on the screen: the one spot that zooming leaves in place.
constexpr Vec2 kScreenFocus{400, 400};

void drift_layers(Clip& backdrop, const std::vector<Drift>& drifts, const Camera& camera) {
  const Vec2 focus = (kScreenFocus - camera.debug_sprite) / camera.mierka;
  for (const Drift& drift : drifts) {
    double across = focus.x * drift.rate.x;
    if (drift.wrap > 0) across -= std::floor(across / drift.wrap) * drift.wrap;
    backdrop.get(drift.layer).set_position({-across, -focus.y * drift.rate.y});
  }
}

}  // namespace

void place_backdrop(Game& game, std::string_view clip_class, const std::vector<Drift>& drifts) {
  const ClipPtr backdrop = game.runtime.library.make(clip_class);
  backdrop->name = "poz2";
  game.root.add_child_at(*backdrop, 0);
  backdrop->on(platform::event::kEnterFrame, "drift",
               [&game, &clip = *backdrop, drifts] { drift_layers(clip, drifts, game.camera); });
}

}  // namespace game
