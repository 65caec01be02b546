#pragma once

#include <map>
#include <optional>

#include "platform/render/sdl.h"
#include "platform/render/window.h"

namespace platform {

/// Turns SDL's events into the window's own.
class EventReader {
 public:
  std::optional<WindowEvent> read(const SDL_Event& event, Vec2 window_size);

 private:
  std::optional<WindowEvent> translate(const SDL_Event& event, Vec2 window_size);
  void steady(WindowEvent& event);
  WindowEvent read_finger(const SDL_TouchFingerEvent& touch, Vec2 window_size);

  /// Small numbers for the fingers that are down.
  std::map<SDL_FingerID, int> fingers_;
  int last_finger_ = 0;
  /// Where each finger came down, until it has clearly left that spot.
  std::map<int, Vec2> resting_;
};

}  // namespace platform
