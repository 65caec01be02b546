/*
 * Builds clips from JSON definitions and checks how they move through frames, run scripts, place
 * children and blend poses. A test registers its scripts first, then shows a clip, and then either
 * jumps it with a goto call or lets frames() play it on. Scripts and listeners leave traces in
 * local lists, which show what ran and in which order. The last test feeds in faulty definitions
 * and checks the error text.
 */
#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "support/stage_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Timeline = test_support::StageTest;

// Label run begins at frame 10, one frame before scene two, so the two can be told apart. The leg
// moves between its keys at 1 and 11, and dust exists only under run.
constexpr std::string_view kWalker = R"({
  "part": {"length": 5},
  "walker": {"length": 20, "labels": {"idle": 2, "run": 10}, "scenes": {"one": 1, "two": 11},
    "children": [
      {"name": "leg", "clip": "part", "keys": {"1": {}, "11": {"at": [100, 50]}}},
      {"name": "dust", "frames": "run"},
      {"name": "hat"}]}})";

TEST_F(Timeline, LabelsScenesAndClamping) {
  Clip& clip = show("walker", kWalker);
  EXPECT_EQ(clip.label(), "");
  clip.goto_and_stop(9);
  EXPECT_EQ(clip.label(), "idle");
  clip.goto_and_stop(99);
  // Frame 99 is clamped to 20, which is the tenth frame of the scene that begins at 11.
  EXPECT_EQ(std::tuple(clip.frame(), clip.label(), clip.scene(), clip.scene_frame()),
            std::tuple(20, "run", "two", 10));
  clip.goto_and_stop(0);
  EXPECT_EQ(clip.frame(), 1);
  EXPECT_THROW(clip.goto_and_play("fly"), Error);
}

TEST_F(Timeline, AJumpRunsItsScriptAtOnceUnlessMadeFromTheClipsOwnScript) {
  std::vector<std::string> trace;
  // The inner jump changes the children at once, so dust is found, but the script of frame 10
  // waits until this one returns.
  runtime.library.add_script("walker", 5, [&](Clip& clip) {
    clip.goto_and_stop("run");
    trace.emplace_back(clip.find("dust") ? "5 with dust" : "5");
  });
  runtime.library.add_script("walker", 10, [&](Clip&) { trace.emplace_back("10"); });
  Clip& clip = show("walker", kWalker);
  clip.goto_and_stop(5);
  EXPECT_THAT(trace, ElementsAre("5 with dust", "10"));
  // The clip is already on frame 10, so its script does not run again.
  clip.goto_and_play(10);
  EXPECT_EQ(trace.size(), 2);
}

TEST_F(Timeline, FirstScriptsWaitForTheMakerAndSkipAClipSentElsewhere) {
  std::vector<std::string> owners;
  runtime.library.add_script("part", 1, [&](Clip& part) {
    part.stop();
    owners.push_back(part.parent()->name);
  });
  // The name is set after show returns, and the leg's first script must still see it. The second
  // leg leaves frame 1 before that script has run, so it is skipped.
  show("walker", kWalker).name = "named later";
  show("walker", kWalker).get("leg").goto_and_stop(3);
  frames(3);
  EXPECT_THAT(owners, ElementsAre("named later"));
}

TEST_F(Timeline, ListenersSeeEveryFrameOfAClipMadeByAListener) {
  runtime.library.add_script("fuse", 1, [](Clip& clip) { clip.goto_and_play(2); });
  Clip* fuse = nullptr;
  std::vector<int> seen;
  runtime.stage->on(event::kEnterFrame, "loop", [&] {
    if (fuse) seen.push_back(fuse->frame());
    if (!fuse) fuse = &show("fuse", R"({"fuse": {"length": 4}})");
  });
  frames(6);
  // Frame 1 is never seen, since its script jumps to 2 before the next event; after frame 4 the
  // clip wraps and does the same again.
  EXPECT_THAT(seen, ElementsAre(2, 3, 4, 2, 3));
}

TEST_F(Timeline, ChildrenKeepTheirIdentityAndWhatCodeSet) {
  Clip& clip = show("walker", kWalker);
  const ClipPtr leg = shared(clip.get("leg"));
  leg->set_y(7);
  clip.get("hat").remove_from_parent();
  frames(6);
  EXPECT_EQ(clip.find("leg"), leg.get());
  // Halfway between the keys x is 50. The y would be 25 there, but the value set by code holds.
  EXPECT_EQ(leg->position(), (Vec2{50, 7}));
  EXPECT_EQ(clip.find("hat"), nullptr);

  // Playing on left the removed hat out; the jump brings it back, and dust enters at its defined
  // place between leg and hat.
  clip.goto_and_stop("run");
  EXPECT_EQ(clip.index_of(clip.get("dust")), 1);
  EXPECT_EQ(clip.index_of(clip.get("hat")), 2);
  clip.goto_and_stop("idle");
  EXPECT_EQ(clip.find("dust"), nullptr);
}

TEST_F(Timeline, ScriptsMayRemoveTheirClipFailOrJumpInCircles) {
  runtime.library.add_script("part", 2, [](Clip& part) { part.parent()->remove_from_parent(); });
  runtime.library.add_script("bad", 2, [](Clip& clip) { clip.get("nothing"); });
  // These two scripts send the clip to each other's frame. The circle must end as one script
  // error, the missing child being the other.
  runtime.library.add_script("bad", 4, [](Clip& clip) { clip.goto_and_stop(5); });
  runtime.library.add_script("bad", 5, [](Clip& clip) { clip.goto_and_stop(4); });
  show("walker", kWalker);
  show("bad", R"({"bad": {"length": 5}})");
  frames(10);
  EXPECT_EQ(runtime.stage->child_count(), 1);
  expected_script_errors = 2;
}

TEST_F(Timeline, PosesMoveBonesAndWhatTheyCarry) {
  // The hand is listed before the arm that carries it, so the order of children does not decide
  // what hangs on what.
  Clip& clip = show("waver", R"({
    "rig": {"children": [{"name": "hand", "on": "arm", "at": [10, 0], "art": "dot#a"},
                         {"name": "arm", "at": [100, 0]}],
            "poses": {"up": {"arm": -90}}},
    "waver": {"extends": "rig", "length": 9,
              "poses": {"grab": {"from": "up", "hand": {"art": "dot#b"}}},
              "pose_keys": {"1": {}, "5": "up", "9": "grab"}}})");
  const Clip& hand = clip.get("hand");
  clip.goto_and_stop(3);
  // Frame 3 is halfway from the rest pose at 1 to the arm's -90 at 5.
  EXPECT_DOUBLE_EQ(hand.rotation(), -45);
  clip.goto_and_stop(9);
  // Turned by -90, the hand's offset (10, 0) becomes (0, -10), added to the arm's (100, 0).
  EXPECT_NEAR(hand.x(), 100, 1e-9);
  EXPECT_NEAR(hand.y(), -10, 1e-9);
  EXPECT_NEAR(clip.width(), 40, 2);
  EXPECT_TRUE(clip.hit_shape({100, 5}));
  // The point is 18 away from the hand on each axis, inside a box about 40 wide, but some 25 away
  // in a straight line, outside the drawn shape.
  EXPECT_TRUE(clip.hit_box({82, 8}));
  EXPECT_FALSE(clip.hit_shape({82, 8}));
}

TEST_F(Timeline, BadContentIsAnErrorThatNamesFileAndCause) {
  // A clip without a length has one frame, which is why a label at 2 is out of range.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"a": )", "parse error"},
      {R"({"a": {"lenght": 2}})", "lenght"},
      {R"({"a": {"labels": {"x": 2}}})", "from 1 to 1"},
      {R"({"a": {"children": [{"clip": "b"}]}})", "unknown clip class \"b\""},
      {R"({"a": {"children": [{"clip": "a"}]}})", "itself"},
      {R"({"a": {"extends": "a"}})", "itself"},
      {R"({"a": {"children": [{"name": "x", "on": "x"}]}})", "itself"},
      {R"({"a": {"children": [{"art": "dot#c"}]}})", "dot"},
      {R"({"a": {"children": [{"name": "x", "at": "here"}]}})", "child \"x\""},
      {R"({"a": {"children": [{"box": [1, 1], "fill": "red"}]}})", "not a colour"},
      {R"({"a": {"pose_keys": {"1": {"x": 5}}}})", "unknown child"},
  };
  for (const auto& [text, cause] : cases) {
    // Defining and making share one callable, so a fault may surface in either step but must name
    // the file both ways.
    const auto load = [this, text = text] {
      runtime.library.define(text, "bad.json");
      runtime.library.make("a");
    };
    EXPECT_THAT(load, testing::ThrowsMessage<Error>(testing::AllOf(testing::StartsWith("bad.json"),
                                                                   testing::HasSubstr(cause))));
  }
}

}  // namespace
}  // namespace platform
