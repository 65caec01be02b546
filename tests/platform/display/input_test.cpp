/*
 * Sends finger events to a small panel on a stage and checks which object each one reaches.
 * Listeners on the panel write down the event's type and its target's name, so the list shows both
 * the object hit and that the event bubbled up. The last test dispatches an event by hand to check
 * listener order.
 */
#include <gmock/gmock.h>

#include "support/stage_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Pointer : public test_support::StageTest {
 protected:
  void record(DisplayObject& object, std::string_view type) {
    object.on(type, "record", [this](Event& event) {
      heard.push_back(std::string(event.type) + " " + event.target->name);
    });
  }
  void tap(Vec2 down, Vec2 up, int finger = 0) {
    runtime.input.finger_down(finger, down);
    runtime.input.finger_up(finger, up);
  }

  Clip& panel = show("panel", R"({"panel": {"children": [
      {"name": "left", "alpha": 0, "children": [{"box": [0, 0, 50, 50]}]},
      {"name": "right", "box": [50, 0, 50, 50]},
      {"name": "lid", "box": [0, 0, 100, 50], "solid": true, "visible": false}]}})");
  std::vector<std::string> heard;
};

TEST_F(Pointer, AClickNeedsPressAndReleaseOnOneTargetAndBubbles) {
  // Shown after the panel and covering it, yet the taps below still reach the panel.
  show("glass", R"({"glass": {"children": [{"box": [0, 0, 800, 480], "fill": "#fff"}]}})");
  record(panel, event::kClick);
  tap({10, 10}, {20, 20});
  tap({10, 10}, {70, 10});
  // This finger stays down while another taps, so each finger must keep its own press.
  runtime.input.finger_down(0, {400, 400});
  tap({70, 10}, {70, 10}, 1);
  panel.get("lid").set_visible(true);
  tap({70, 10}, {70, 10}, 1);
  EXPECT_THAT(heard, ElementsAre("click left", "click right", "click lid"));
}

TEST_F(Pointer, TouchesGoToWhatIsUnderTheFinger) {
  runtime.stage->touch_points = true;
  for (const auto type : {event::kTouchBegin, event::kTouchMove, event::kTouchEnd}) {
    record(panel, type);
  }
  // A move before any press reports nothing. Later moves go to the object now under the finger,
  // and the release outside the panel is not heard there.
  runtime.input.finger_move(3, {10, 10});
  runtime.input.finger_down(3, {10, 10});
  runtime.input.finger_move(3, {70, 10});
  runtime.input.finger_up(3, {300, 10});
  EXPECT_THAT(heard, ElementsAre("touchBegin left", "touchMove right"));
}

TEST_F(Pointer, ADraggedObjectKeepsItsOffsetWithinItsLimits) {
  // The limits allow x from 0 to 30 and y only 0. Pressed at x 10 and moved to 25, the panel goes
  // to 15.
  panel.on(event::kMouseDown, "drag", [&] { runtime.stage->start_drag(panel, Rect{0, 0, 30, 0}); });
  runtime.input.finger_down(0, {10, 10});
  runtime.input.finger_move(0, {25, 40});
  EXPECT_EQ(panel.position(), (Vec2{15, 0}));
  runtime.input.finger_move(0, {500, 40});
  EXPECT_EQ(panel.position(), (Vec2{30, 0}));
}

TEST_F(Pointer, ListenersRunOnceByPriorityAndMayRemoveEachOther) {
  const auto say = [this](const char* word) { return [this, word] { heard.emplace_back(word); }; };
  panel.on("ping", "low", say("low"), -1);
  // The type and name are already taken, so this listener is not added and the first one stays.
  panel.on("ping", "low", say("again"));
  // Has the same priority as the listener it removes but was added earlier, so it runs first and
  // the removal counts within the same dispatch.
  panel.on("ping", "remover", [&] { panel.off("ping", "removed"); });
  panel.on("ping", "removed", say("removed"));
  panel.on("ping", "high", say("high"), 1);
  panel.dispatch({.type = "ping"});
  EXPECT_THAT(heard, ElementsAre("high", "low"));
}

}  // namespace
}  // namespace platform
