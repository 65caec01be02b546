#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

class DisplayObject;
class Log;

/// The platform's event types. Any other text is a custom type.
namespace event {
// Sent to everything on the stage.
inline constexpr std::string_view kEnterFrame = "enterFrame";
inline constexpr std::string_view kActivate = "activate";
inline constexpr std::string_view kDeactivate = "deactivate";
// Sent to an object and to everything in it.
inline constexpr std::string_view kAddedToStage = "addedToStage";
inline constexpr std::string_view kRemovedFromStage = "removedFromStage";
// Bubble up from what lies under the mouse or the first finger.
inline constexpr std::string_view kMouseOver = "mouseOver";
inline constexpr std::string_view kMouseOut = "mouseOut";
inline constexpr std::string_view kMouseDown = "mouseDown";
inline constexpr std::string_view kMouseUp = "mouseUp";
inline constexpr std::string_view kClick = "click";
// Bubble up from what lies under any finger, while the stage has touch points switched on.
inline constexpr std::string_view kTouchBegin = "touchBegin";
inline constexpr std::string_view kTouchMove = "touchMove";
inline constexpr std::string_view kTouchEnd = "touchEnd";
// Bubble up from the stage's focus, or are sent to the stage.
inline constexpr std::string_view kKeyDown = "keyDown";
inline constexpr std::string_view kKeyUp = "keyUp";
// Sent to the stage when the window has changed its size.
inline constexpr std::string_view kResize = "resize";
}  // namespace event

/// The key code of the device's back key.
inline constexpr int kBackKey = 0x01000016;

struct Event {
  std::string_view type;
  bool bubbles = false;
  /// Pointer events: where on the stage, and which finger.
  Vec2 point;
  int finger = 0;
  int key_code = 0;
  int char_code = 0;
  /// Custom events may carry a text.
  std::string text;

  /// The object it was sent to, and the one whose listener is running.
  DisplayObject* target = nullptr;
  DisplayObject* current_target = nullptr;
  /// Set by a listener: the event bubbles no further; the platform's own answer is left out.
  bool stopped = false;
  bool default_prevented = false;
};

using Listener = std::function<void(Event&)>;

/// An object's listeners. Each has a key, so that adding one twice leaves one.
class Listeners {
 public:
  void add(std::string_view type, std::string_view key, Listener listener, int priority);
  void remove(std::string_view type, std::string_view key);
  bool has(std::string_view type) const;
  bool has(std::string_view type, std::string_view key) const;
  bool empty() const { return entries_.empty(); }

  /// Calls those that are there now and still there at their turn, highest priority first. With a
  /// log, an error ends only its listener.
  void call(Event& event, Log* log) const;

 private:
  struct Entry {
    std::string type;
    std::string key;
    Listener listener;
    int priority;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
