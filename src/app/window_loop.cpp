/*
 * Drives the app from a desktop window until something sets the runtime's exit code. Each turn
 * draws if the stage asks for it, sleeps until an event or the next due time, brings the runtime
 * up to now, and then hands the events over. Mouse, touch and keys all go through the app's
 * keyboard object, with points turned into stage coordinates first.
 */
#include "app/window_loop.h"

#include <chrono>

namespace app {
namespace {

using platform::WindowEvent;

void deliver(App& app, const WindowEvent& event) {
  using enum WindowEvent::Kind;
  platform::Runtime& runtime = app.runtime();
  const platform::Stage& stage = *runtime.stage;
  // Worked out anew for each event, since the window's size may have changed since the last.
  const platform::Vec2 point = stage.to_window(stage.window_size()).inverse().apply(event.point);
  const bool mouse = event.finger == WindowEvent::kMouse;
  switch (event.kind) {
    case kFingerDown:
      mouse ? app.keyboard().mouse_down(point) : app.keyboard().finger_down(event.finger, point);
      break;
    case kFingerMove:
      mouse ? app.keyboard().mouse_move(point) : app.keyboard().finger_move(event.finger, point);
      break;
    case kFingerUp:
      mouse ? app.keyboard().mouse_up(point) : app.keyboard().finger_up(event.finger, point);
      break;
    case kHover: app.keyboard().mouse_move(point); break;
    case kKeyDown:
    case kKeyUp: app.keyboard().key(event.key, event.kind == kKeyDown); break;
    case kFocusIn:
    case kFocusOut: runtime.input.set_active(event.kind == kFocusIn); break;
    case kRedraw: runtime.stage->invalidate(); break;
    case kClose: runtime.lifecycle.exit_code = 0; break;
    case kSwitchFullscreen: break;  // the window's, not the game's
  }
}

}  // namespace

int run_in_window(App& app, platform::Window& window) {
  platform::Runtime& runtime = app.runtime();
  using Milliseconds = std::chrono::duration<double, std::milli>;
  // Set back by what the runtime's clock already shows, so that time carries on from there: at 500
  // ms, the first now_ms() gives about 500, not 0.
  const auto start = std::chrono::steady_clock::now() - Milliseconds(runtime.clock.now_ms());
  const auto now_ms = [start] {
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
  };

  runtime.stage->set_window_size(window.size());
  while (!runtime.lifecycle.exit_code) {
    if (runtime.stage->take_redraw()) window.present(*runtime.stage);
    window.set_hand_cursor(runtime.input.wants_hand_cursor());
    window.set_keep_awake(runtime.lifecycle.keep_awake);

    const auto due = runtime.next_due_ms();
    const auto events = window.wait(due ? std::optional(*due - now_ms()) : std::nullopt);
    // Before the events, because deliver() maps their points by this size.
    runtime.stage->set_window_size(window.size());
    // First, so that what the events start is timed from now and not from before the sleep.
    runtime.update(now_ms());
    for (const WindowEvent& event : events) {
      // Handled here because deliver() has no window to switch.
      if (event.kind == WindowEvent::Kind::kSwitchFullscreen) {
        window.set_fullscreen(!window.fullscreen());
      }
      deliver(app, event);
    }
  }
  return *runtime.lifecycle.exit_code;
}

}  // namespace app
