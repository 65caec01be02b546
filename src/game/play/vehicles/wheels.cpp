/*
 * Sets the wheels' angle and the shadow's visibility straight from the body's state, keeping
 * nothing between frames.
 */
#include "game/play/vehicles/wheels.h"

#include <cmath>

#include "platform/core/numbers.h"

namespace game {
namespace {

constexpr std::string_view kWheels[] = {"wheel1", "wheel2", "wheel3", "wheel4"};
// A wheel placed at scale 0.05 is a metre across.
constexpr double kDiameterAtFullScale = 20;

}  // namespace

void roll_wheels(Body& body) {
  for (const std::string_view name : kWheels) {
    Clip* wheel = record(body).find(name);
    if (!wheel) return;
    // At scale 0.05 a wheel is 1 across and 3.14 round, so x = 0.785 gives a quarter turn, 90
    // degrees. The remainder keeps the angle within 180 either way.
    const double circumference = platform::kPi * kDiameterAtFullScale * wheel->scale_x();
    wheel->set_rotation(360 * std::remainder(body.position().x / circumference, 1.0));
  }
}

void show_shadow(Body& body) {
  Clip* shadow = record(body).find("shadow");
  if (!shadow) return;
  // A cosine above 0.95 allows a tilt of about 18 degrees, and whole turns make no difference.
  shadow->set_visible(std::abs(body.velocity().y) < 1 && std::cos(body.angle()) > 0.95);
}

}  // namespace game
