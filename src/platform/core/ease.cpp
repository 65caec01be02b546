/*
 * Turns time into progress along a named curve. Both lookups share one table: `eased` indexes it
 * by the enum's value, and `ease_named` turns a found index back into the enum, so the table and
 * Ease must keep the same order. `eased` answers for the ends itself, so a curve need not land
 * exactly on 0 or 1.
 */
#include "platform/core/ease.h"

#include <array>
#include <string>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"

namespace platform {
namespace {

// Overshoots, then settles: at t = 0.5, u is -0.5 and the result about 1.088.
double back_out(double t) {
  constexpr double kOvershoot = 1.70158;
  const double u = t - 1;
  return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
}

// Four parabolas that meet at 1, where t × 2.75 is 1, 2 and 2.5; each later one dips less, to
// 0.75, 0.9375 and 0.984375.
double bounce_out(double t) {
  const auto arc = [t](double centre, double floor) {
    return 7.5625 * (t - centre / 2.75) * (t - centre / 2.75) + floor;
  };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

// A sine wave round 1 that shrinks as 2^(-10t). At t = 1 it is still about 0.0005 off, which the
// end check in `eased` hides.
double elastic_out(double t) {
  constexpr double kPeriod = 0.3;
  return std::pow(2, -10 * t) * std::sin((t - kPeriod / 4) * 2 * kPi / kPeriod) + 1;
}

// The jitter comes from seeds of its own, so a shaking sign never shifts the game's random draws.
double rough(double t) {
  constexpr int kSpans = 21;
  const auto point = [](int i) {
    // Each point seeds a generator with its own index, so neighbouring spans agree on the point
    // they share and every call gives the same curve. Points 0 and 21 get no jitter, which pins
    // the ends.
    const double jitter = i % kSpans == 0 ? 0 : Random(i).between(-0.2, 0.2);
    return static_cast<double>(i) / kSpans + jitter;
  };
  // At t = 0.5 this is 10 of 10.5, so the result lies halfway between points 10 and 11.
  const int span = to_int(t * kSpans);
  return std::lerp(point(span), point(span + 1), t * kSpans - span);
}

struct Curve {
  std::string_view name;
  double (*progress)(double);
};

// In the order of Ease.
constexpr std::array<Curve, 10> kCurves{{
    {"linear", [](double t) { return t; }},
    {"hold", [](double) { return 0.0; }},
    {"quad_in", [](double t) { return t * t; }},
    {"quad_out", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"sine_in_out", [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {"quint_out", [](double t) { return 1 - std::pow(1 - t, 5); }},
    {"back_out", back_out},
    {"bounce_out", bounce_out},
    {"elastic_out", elastic_out},
    {"rough", rough},
}};

}  // namespace

double eased(Ease ease, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<std::size_t>(ease)].progress(t);
}

Ease ease_named(std::string_view name) {
  const auto* found = std::ranges::find(kCurves, name, &Curve::name);
  if (found == kCurves.end()) throw Error("unknown ease \"" + std::string(name) + "\"");
  return static_cast<Ease>(found - kCurves.begin());
}

}  // namespace platform
