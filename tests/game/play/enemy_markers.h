#pragma once

#include "game/play/thumbs.h"

namespace game {

/// A gun that two pins hold in place.
inline std::string pinned_gun(std::string_view key, Vec2 at) {
  return marker(key, at) + "," + marker("klb1_", at - Vec2{0.4, 0}, {0.2, 0.2}) + "," +
         marker("klb1_", at + Vec2{0.4, 0}, {0.2, 0.2});
}

/// The transporter, on its wheels.
inline std::string transporter(double x) {
  std::string markers = marker("obj_transporter02", {x, -2.35});
  for (const double axle : {x - 2.53, x, x + 2.53}) {
    markers += "," + marker("ko1_06", {axle, -0.8}, {1.6, 1.6}) + "," +
               marker("klb2_", {axle, -0.9}, {0.2, 0.2});
  }
  return markers;
}

}  // namespace game
