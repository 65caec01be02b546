#pragma once

namespace platform {

/// The app's one time source. Only the main loop moves it: along real time in the window, along
/// simulated time in the driver and in tests.
class Clock {
 public:
  static constexpr double kRoundingMs = 1e-3;

  /// Milliseconds since the app started.
  double now_ms() const { return now_ms_; }
  /// Whether a moment has come. Forgives rounding, so that 24 frames make exactly one second.
  bool reached(double ms) const { return now_ms_ >= ms - kRoundingMs; }
  /// Never goes back.
  void advance_to(double ms) {
    if (ms > now_ms_) now_ms_ = ms;
  }

 private:
  double now_ms_ = 0;
};

}  // namespace platform
