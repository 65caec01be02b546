/*
 * Turns fingers, mouse moves and keys into events for the objects on the stage. A finger that goes
 * down while none plays the mouse takes that part until it is lifted, and moves the hover with it;
 * touch events go out only if the stage asks for them. The scripts run after each event and may
 * change the display list, so targets are held by shared or weak pointers, and looked up or
 * checked again between events.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/display/clip.h"
#include "platform/display/playhead.h"

namespace platform {
namespace {

constexpr std::string_view kPointerEvents[] = {
    event::kMouseOver, event::kMouseOut,   event::kMouseDown, event::kMouseUp,
    event::kClick,     event::kTouchBegin, event::kTouchMove, event::kTouchEnd};

// A solid object answers even without listeners; otherwise it must be lively and listen for at
// least one pointer event.
bool answers_pointer(const DisplayObject& object) {
  const auto listens = [&](std::string_view type) { return object.listeners().has(type); };
  return object.solid || (object.lively() && std::ranges::any_of(kPointerEvents, listens));
}

// Nameless art is only part of the picture of what holds it.
bool is_mere_art(DisplayObject& object) {
  const Clip* clip = object.as_clip();
  return object.name.empty() && !answers_pointer(object) && (!clip || clip->class_name().empty());
}

DisplayObject* hit(DisplayObject& object, Vec2 point_in_parent, bool answered);

DisplayObject* hit_children(const DisplayObject& parent, Vec2 point, bool answered) {
  // Goes from the last child to the first, so where children overlap the later one is found.
  for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
    if (DisplayObject* found = hit(**child, point, answered)) return found;
  }
  return nullptr;
}

// `answered`: something above the object listens, so its shapes count.
DisplayObject* hit(DisplayObject& object, Vec2 point_in_parent, bool answered) {
  if (!object.visible() || !object.takes_pointer) return nullptr;
  answered = answered || answers_pointer(object);
  // With no listener at or above it and no children, nothing here can be hit.
  if (!answered && object.children().empty()) return nullptr;

  const Vec2 point = object.matrix().inverse().apply(point_in_parent);
  if (object.window() && !object.window()->contains(point)) return nullptr;
  if (answered && !object.local_bounds().contains(point)) return nullptr;
  if (DisplayObject* found = hit_children(object, point, answered)) {
    // Mere art gives way to its holder, level by level: a press on a nameless picture in a button
    // finds the button. A named child stays the target, and the event reaches the button by
    // bubbling.
    return object.children_take_pointer && !is_mere_art(*found) ? found : &object;
  }
  return answered && covers(object.graphic(), point) ? &object : nullptr;
}

}  // namespace

void Input::finger_down(int finger, Vec2 point) {
  if (pressed_.contains(finger)) return;
  // Set before move_mouse, so that the out and over events carry this finger. Other fingers
  // already down are not promoted when the mouse finger lifts; the next one to go down takes its
  // place.
  if (!mouse_finger_) {
    mouse_finger_ = finger;
    move_mouse(point);
  }
  // Looked up after move_mouse, whose events may have run scripts that changed what lies here.
  const auto target = target_at(point);
  pressed_[finger] = target;
  send_touch(*target, event::kTouchBegin, finger, point);
  if (mouse_finger_ == finger) send(*target, event::kMouseDown, finger, point);
}

void Input::finger_move(int finger, Vec2 point) {
  if (!pressed_.contains(finger)) return;
  if (mouse_finger_ == finger) move_mouse(point);
  // Goes to what is under the finger now, not to what it first pressed.
  send_touch(*target_at(point), event::kTouchMove, finger, point);
}

void Input::finger_up(int finger, Vec2 point) {
  // Taken out first, so a lift without a press does nothing, and scripts run from here on find the
  // finger already up.
  const auto press = pressed_.extract(finger);
  if (!press) return;
  const bool is_mouse = mouse_finger_ == finger;
  if (is_mouse) {
    move_mouse(point);
    mouse_finger_.reset();
  }
  const auto target = target_at(point);
  send_touch(*target, event::kTouchEnd, finger, point);
  if (is_mouse) send(*target, event::kMouseUp, finger, point);
  // A click needs the release to hit the object that was pressed, and that object to be still on
  // the stage after the events above. Pressing a button and sliding off it before letting go gives
  // none.
  if (press.mapped().lock() == target && target->on_stage()) {
    send(*target, event::kClick, finger, point);
  }
}

void Input::finger_cancel(int finger, Vec2 point) {
  // With the pressed target forgotten, finger_up still sends the end of the touch and the mouse
  // up, but its comparison fails and no click follows.
  if (const auto press = pressed_.find(finger); press != pressed_.end()) press->second.reset();
  finger_up(finger, point);
}

void Input::hover(Vec2 point) {
  if (!mouse_finger_) move_mouse(point);
}

bool Input::key_down(int key_code) { return send_key(event::kKeyDown, key_code); }

void Input::key_up(int key_code) { send_key(event::kKeyUp, key_code); }

void Input::set_active(bool active) {
  window_focused_ = active;
  // The app counts as active when its window has focus and nothing covers it. Each of these two
  // methods speaks only if the other condition holds, so losing focus under an alert announces
  // nothing new. cover_changed reads `covers`, which must be updated before the call.
  if (stage_.covers == 0) announce_activation(active);
}

void Input::cover_changed() {
  if (window_focused_) announce_activation(stage_.covers == 0);
}

void Input::announce_activation(bool active) {
  stage_.broadcast(active ? event::kActivate : event::kDeactivate);
  playhead_.run_scripts();
}

bool Input::wants_hand_cursor() const {
  const auto hovered = hovered_.lock();
  if (!hovered || !hovered->on_stage()) return false;
  const DisplayObject* object = hovered.get();
  while (object && !object->hand_cursor) object = object->parent();
  return object != nullptr;
}

DisplayObject::Ptr Input::target_at(Vec2 point) const {
  // The stage stands in where nothing is hit, so the result is never null. Its own listeners do
  // not make the shapes below it count.
  DisplayObject* found = hit_children(stage_, point, false);
  return shared<DisplayObject>(found ? *found : stage_);
}

void Input::send(DisplayObject& target, std::string_view type, int finger, Vec2 point) {
  target.dispatch({.type = type, .bubbles = true, .point = point, .finger = finger});
  playhead_.run_scripts();
}

void Input::send_touch(DisplayObject& target, std::string_view type, int finger, Vec2 point) {
  if (stage_.touch_points) send(target, type, finger, point);
}

bool Input::send_key(std::string_view type, int key_code) {
  const auto focus = stage_.focus.lock();
  // A focus that has left the stage is passed over, and the stage gets the key.
  DisplayObject& target = focus && focus->on_stage() ? *focus : stage_;
  const bool unanswered = target.dispatch({.type = type, .bubbles = true, .key_code = key_code});
  playhead_.run_scripts();
  return unanswered;
}

void Input::move_mouse(Vec2 point) {
  // Comes first because it also moves a dragged object, which the search for the target must find
  // in its new place.
  stage_.set_pointer(point);
  const auto target = target_at(point);
  const auto left = hovered_.lock();
  if (target == left) return;
  // Stored before the events go out, so scripts that they run already find the new target. An old
  // target that is gone or off the stage gets no out event.
  hovered_ = target;
  const int finger = mouse_finger_.value_or(0);
  if (left && left->on_stage()) send(*left, event::kMouseOut, finger, point);
  send(*target, event::kMouseOver, finger, point);
}

}  // namespace platform
