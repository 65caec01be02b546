/*
 * Turns SDL events into the game's window events: translate() picks the kind and place, then
 * steady() holds a finger still until it has clearly moved. The left mouse button and touches
 * become the same finger events. Two maps last between calls, one from SDL's touch ids to our
 * finger numbers and one from fingers to where they went down, so events must be read in the order
 * they arrive.
 */
#include "platform/render/event_reader.h"

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

constexpr double kTremblePixels = 4;

// By place on the keyboard, so that WASD is a cross in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::kBack}, {SDL_SCANCODE_AC_BACK, Key::kBack},
    {SDL_SCANCODE_LEFT, Key::kLeft},   {SDL_SCANCODE_A, Key::kLeft},
    {SDL_SCANCODE_RIGHT, Key::kRight}, {SDL_SCANCODE_D, Key::kRight},
    {SDL_SCANCODE_UP, Key::kUp},       {SDL_SCANCODE_W, Key::kUp},
    {SDL_SCANCODE_DOWN, Key::kDown},   {SDL_SCANCODE_S, Key::kDown}};

// A held button is followed outside the window, where a finger could never be.
Vec2 inside(double x, double y, Vec2 window_size) {
  // The last pixel is the size less one: in a window 800 wide, 900 becomes 799.
  return {std::min(std::max(x, 0.0), window_size.x - 1),
          std::min(std::max(y, 0.0), window_size.y - 1)};
}

// F11, as in most desktop programs, and Alt+Enter, as in most games.
bool switches_fullscreen(const SDL_Keysym& key) {
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

std::optional<WindowEvent> read_key(const SDL_KeyboardEvent& key) {
  // Tested before the table, so releases and repeats of these keys are swallowed too. Only the
  // first press switches, or holding the key would flip the screen back and forth.
  if (switches_fullscreen(key.keysym)) {
    if (key.type != SDL_KEYDOWN || key.repeat) return std::nullopt;
    return WindowEvent{Kind::kSwitchFullscreen};
  }
  for (const auto& [code, meaning] : kKeys) {
    // A repeat matches no entry and ends as nullopt, so a held key gives one kKeyDown.
    if (code != key.keysym.scancode || key.repeat) continue;
    return WindowEvent{.kind = key.type == SDL_KEYDOWN ? Kind::kKeyDown : Kind::kKeyUp,
                       .key = meaning};
  }
  return std::nullopt;
}

std::optional<WindowEvent> read_window(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::kFocusIn};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::kFocusOut};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::kRedraw};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<WindowEvent> EventReader::read(const SDL_Event& event, Vec2 window_size) {
  // Runs first because steady() needs the finger number and the clamped point.
  std::optional<WindowEvent> read = translate(event, window_size);
  if (read) steady(*read);
  return read;
}

// A hand trembles as it clicks, and the level list would take a single pixel for a swipe.
void EventReader::steady(WindowEvent& event) {
  // A new press replaces any resting place left under the same finger.
  if (event.kind == Kind::kFingerDown) resting_[event.finger] = event.point;
  const auto rest = resting_.find(event.finger);
  // The kind is checked as well as the finger, since hovers and keys carry the default finger
  // number, under which a held mouse button may be resting.
  if (rest == resting_.end() || (event.kind != Kind::kFingerMove && event.kind != Kind::kFingerUp))
    return;
  // After a press at (100, 100), a move to (102, 103) is about 3.6 away and is reported as (100,
  // 100). One to (105, 100) passes unchanged.
  const bool trembles = (event.point - rest->second).length() <= kTremblePixels;
  if (trembles) event.point = rest->second;
  // Once a finger has strayed it is followed exactly, even back near its start. Lifting it ends
  // the rest in either case.
  if (!trembles || event.kind == Kind::kFingerUp) resting_.erase(rest);
}

std::optional<WindowEvent> EventReader::translate(const SDL_Event& event, Vec2 window_size) {
  switch (event.type) {
    case SDL_QUIT: return WindowEvent{Kind::kClose};
    case SDL_WINDOWEVENT: return read_window(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return read_key(event.key);
    case SDL_MOUSEMOTION:
      return WindowEvent{
          .kind = event.motion.state & SDL_BUTTON_LMASK ? Kind::kFingerMove : Kind::kHover,
          .point = inside(event.motion.x, event.motion.y, window_size)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return WindowEvent{
          .kind = event.button.state == SDL_PRESSED ? Kind::kFingerDown : Kind::kFingerUp,
          .point = inside(event.button.x, event.button.y, window_size)};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return read_finger(event.tfinger, window_size);
    default: return std::nullopt;
  }
}

WindowEvent EventReader::read_finger(const SDL_TouchFingerEvent& touch, Vec2 window_size) {
  // A touch id not seen before gets the next number, even if its first event is a motion. The
  // number is used up only when the entry is really added.
  const auto [known, added] = fingers_.try_emplace(touch.fingerId, last_finger_ + 1);
  if (added) ++last_finger_;
  WindowEvent event{.kind = touch.type == SDL_FINGERDOWN ? Kind::kFingerDown : Kind::kFingerMove,
                    .finger = known->second,
                    .point = inside(touch.x * window_size.x, touch.y * window_size.y, window_size)};
  if (touch.type == SDL_FINGERUP) {
    event.kind = Kind::kFingerUp;
    // The event already holds its copy of the number. If SDL uses the id again, that touch counts
    // as a new finger.
    fingers_.erase(known);
  }
  return event;
}

}  // namespace platform
