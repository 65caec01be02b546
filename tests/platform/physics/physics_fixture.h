#pragma once

#include <gtest/gtest.h>

#include "platform/physics/world.h"

namespace platform {

/// The game's world: its bounds, gravity and step.
class PhysicsFixture : public testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 17;
  static constexpr Material kWood{.density = 1};

  /// A square of 2 m.
  BodyPtr box(Vec2 position, const Material& material = kWood) {
    BodyPtr body = world->create_body({.position = position});
    body->add_box(1, 1, material);
    return body;
  }
  /// Terrain whose top is y = 0.
  void add_floor() { world->ground()->add_loop({{-50, 0}, {50, 0}, {50, 9}, {-50, 9}}, {}); }
  void run(int steps) {
    for (int i = 0; i < steps; ++i) world->step(kStep, 7);
  }

  std::unique_ptr<World> world =
      std::make_unique<World>(Rect{-1000, -1000, 2000, 2000}, Vec2{0, 20});
};

}  // namespace platform
