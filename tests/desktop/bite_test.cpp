#include <fmt/core.h>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

#include "desktop/head_aim.h"
#include "desktop/keys_and_mouse.h"
#include "game/arena.h"
#include "game/play/dinosaur/rig.h"
#include "game/play/thumbs.h"
#include "platform/core/numbers.h"

namespace desktop {
namespace {

using game::Vec2;
using platform::Key;
using platform::Rect;

/// What is to be caught, and how it comes to be there.
struct Prey {
  std::string_view kind;
  std::string key;
  /// Metres ahead of the dinosaur of the first and the last of ten tries: from near the feet to
  /// the far edge of the reach.
  double nearest, furthest;
  double height = -1.2;
  bool knocked_over = false;
  /// On a chair, held to it.
  bool seated = false;
  /// It runs, and the dinosaur runs after it.
  bool chased = false;
  /// Pixels past the reach it is clicked at, the first and the last try; none: in reach.
  double past_nearest = 0, past_furthest = 0;
  /// The dinosaur crouches to bite.
  bool crouched = false;
  /// It is behind the dinosaur, which turns round to face it.
  bool behind = false;
  /// Chased, the frames that the dinosaur walks on into the reach before the last try's click.
  int walked_on = 0;
  /// It lies pressed against the foot of a step up.
  bool against_step = false;
};

const Prey kPrey[] = {
    {.kind = "standing",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = 4.6,
     .furthest = 7.2},
    {.kind = "fleeing",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 16,
     .furthest = 25,
     .chased = true},
    {.kind = "seated",
     .key = "obj_clovek01_h03_t04_r04_n01_sed",
     .nearest = 5,
     .furthest = 7.3,
     .seated = true},
    {.kind = "lying",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 5,
     .furthest = 7.5,
     .knocked_over = true},
    {.kind = "lying, crouching",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 5,
     .furthest = 7.5,
     .knocked_over = true,
     .crouched = true},
    {.kind = "standing behind",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = 5.3,
     .furthest = 7.3,
     .behind = true},
    {.kind = "sheep",
     .key = "obj_clovek01_h07_t05_r05_n05_ovecka",
     .nearest = 4.8,
     .furthest = 7.3},
    {.kind = "car", .key = "obj_auto23", .nearest = 4, .furthest = 7.45, .height = -1},
};

/// A step or two beyond the reach.
const Prey kFarPrey[] = {
    {.kind = "standing",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = 9.7,
     .furthest = 13,
     .past_nearest = 60,
     .past_furthest = 150},
    {.kind = "fleeing",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 16,
     .furthest = 25,
     .chased = true,
     .past_nearest = 60,
     .past_furthest = 150},
    {.kind = "car",
     .key = "obj_auto23",
     .nearest = 10,
     .furthest = 13.3,
     .height = -1,
     .past_nearest = 60,
     .past_furthest = 150},
};

constexpr int kTries = 10;
constexpr int kTouch = 5;

int frames_held(int milliseconds) {
  return static_cast<int>(std::ceil(milliseconds * 24 / 1000.0));
}

class Biting : public game::Arena {
 protected:
  using Gesture = std::function<void(const Rect& box, int attempt)>;

  /// How many of ten tries on this prey the gesture catches. Every try must be in reach.
  int catches(const Prey& prey, const Gesture& gesture) {
    int caught = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      place(prey, attempt);
      const Rect box = game::record(this->prey()).global_bounds();
      if (prey.past_furthest > 0) {
        std::printf("%s try %d past %.0f\n", std::string(prey.kind).c_str(), attempt,
                    past_reach(box));
        EXPECT_GE(past_reach(box), prey.past_nearest - 5) << prey.kind << ", try " << attempt;
        EXPECT_LE(past_reach(box), prey.past_furthest + 5) << prey.kind << ", try " << attempt;
      } else {
        EXPECT_TRUE(in_reach(box)) << prey.kind << ", try " << attempt;
      }
      const int bonus = game.counters.bonus;
      gesture(box, attempt);
      frames(prey.past_furthest > 0 ? 48 : 16);
      caught += holds_something() || game.counters.bonus > bonus ? 1 : 0;
      stop();
    }
    return caught;
  }

  void click(const Rect& box, int attempt, int hold) {
    const Vec2 spot = spot_on(box, attempt);
    keys.mouse_down(spot);
    frames(hold);
    keys.mouse_up(spot);
  }

  Rect prey_box() const { return game::record(prey()).global_bounds(); }

  /// A thumb on the right stick drags toward the prey, further or back as the head comes round,
  /// until the head rests on it, and lifts.
  void drag() {
    const Vec2 start{640, 240};
    const auto centre = [this] { return game::record(prey()).global_bounds().centre(); };
    const Vec2 way = (centre() - neck()) / (centre() - neck()).length();
    double along = 0;
    int head = 0;
    keys.finger_down(kTouch, start);
    for (int step = 0; step < 12; ++step) {
      // The view moves as the head turns.
      const double off = looking_off(centre());
      const bool resting = std::abs(off) < 5 && game::head_clip(game).frame() == head;
      if (resting || (centre() - mouth()).length() < 40) break;
      head = game::head_clip(game).frame();
      // Facing left, a lower look is a smaller angle.
      const double lower = game::faces_left(game) ? -off : off;
      if (std::abs(off) >= 5) along += lower > 0 ? 16 : -16;
      keys.finger_move(kTouch, start + way * along);
      frames(1);
    }
    keys.finger_up(kTouch, start + way * along);
  }

 protected:
  bool armed() const {
    const platform::Clip* area = root->find("ovladanie.drago");
    return area && area->parent()->visible() && area->listeners().has(platform::event::kTouchBegin);
  }
  Vec2 neck() const { return game::state_clip(game).get("trup.klb").global_position(); }
  Vec2 mouth() const { return game::jaw_clip(game).get("huba").global_position(); }

  /// Degrees between where the mouth is and the point, seen from the neck.
  double looking_off(Vec2 point) const {
    const auto angle = [this](Vec2 to) {
      return platform::to_degrees(std::atan2(to.y - neck().y, to.x - neck().x));
    };
    return std::remainder(angle(point) - angle(mouth()), 360.0);
  }

  bool holds_something() const {
    const platform::Clip& jaw = game::jaw_clip(game);
    return game::jaw_holds(jaw, "zradlo") || game::jaw_holds(jaw, "ovecka") ||
           game::jaw_holds(jaw, "auto");
  }

  /// The first one made, or the last.
  game::BodyPtr prey(bool last = false) const {
    game::BodyPtr found;
    for (const game::BodyPtr& body : game.the_world->bodies()) {
      const game::BodyClip& clip = game::record(body);
      const bool prey = clip.meno == "clovek" || (clip.meno == "auto" && clip.typ == "auto");
      if (prey && (!found || last)) found = body;
    }
    return found;
  }

  /// Pixels by which its box lies beyond 30 px past the circle that the mouth sweeps round the
  /// neck.
  double past_reach(const Rect& box) const {
    const Vec2 nearest{std::clamp(neck().x, box.x, box.right()),
                       std::clamp(neck().y, box.y, box.bottom())};
    return (nearest - neck()).length() - (mouth() - neck()).length() - 30;
  }

  /// Its box comes within 30 px of the circle that the mouth sweeps round the neck, and is not
  /// behind the neck.
  bool in_reach(const Rect& box) const {
    const double radius = (mouth() - neck()).length();
    double furthest = 0;
    for (const Vec2 corner : {Vec2{box.x, box.y}, Vec2{box.right(), box.y},
                              Vec2{box.x, box.bottom()}, Vec2{box.right(), box.bottom()}}) {
      furthest = std::max(furthest, (corner - neck()).length());
    }
    const bool ahead = game::faces_left(game) ? box.x < neck().x : box.right() > neck().x;
    return past_reach(box) <= 0 && furthest >= radius - 30 && ahead;
  }

  /// Anywhere in the middle of its picture, from its low back to its high front.
  static Vec2 spot_on(const Rect& box, int attempt) {
    return {box.x + box.width * (0.3 + 0.04 * attempt),
            box.y + box.height * (0.7 - 0.04 * attempt)};
  }

  void place(const Prey& prey, int attempt) {
    const double ahead = prey.nearest + (prey.furthest - prey.nearest) * attempt / (kTries - 1);
    const double way = prey.behind ? -1 : 1;
    std::string markers = game::marker(prey.key, {way * ahead, prey.height});
    if (prey.against_step) {
      const double foot = way * (ahead + 0.5), top = foot + way * 6;
      markers += fmt::format(
          R"(, {{ "chain": [[{0}, 0.1], [{0}, -1.5], [{1}, -1.5], [{1}, 0.1]] }})", foot, top);
    }
    if (prey.seated) {
      markers += "," + game::marker("obj_bedna11", {ahead - 0.1, -0.67}) + "," +
                 game::marker("klb2_", {ahead, -0.3});
    }
    open({.markers = markers});
    if (prey.knocked_over) game::record(this->prey()).spadnuty = true;
    frames(40);
    if (prey.behind) {
      keys.press(Key::kLeft);
      frames_until([this] { return game::faces_left(game); }, 60);
      keys.release(Key::kLeft);
      frames(30);
    }
    if (prey.crouched) {
      keys.press(Key::kDown);
      frames(6);
    }
    if (!prey.chased) return;
    // The chase runs on the keys, as on a desktop; the bite is what is measured.
    keys.press(Key::kRight);
    if (prey.past_furthest == 0) {
      frames_until([&] { return in_reach(game::record(this->prey()).global_bounds()); }, 400);
      return frames(prey.walked_on * attempt / (kTries - 1));
    }
    // Close in to a step or two away, then let go of the stick: the click does the rest.
    const double past =
        prey.past_furthest - (prey.past_furthest - prey.past_nearest) * attempt / (kTries - 1);
    frames_until([&] { return past_reach(game::record(this->prey()).global_bounds()) <= past; },
                 400);
    keys.release(Key::kRight);
  }

  void stop() {
    keys.release(Key::kDown);
    keys.release(Key::kRight);
    keys.mouse_up({400, 300});
  }

 protected:
  KeysAndMouse keys{runtime, [this]() -> game::Game* { return armed() ? &game : nullptr; }};
};

TEST_F(Biting, AClickOfAnyLengthOnPreyInReachCatchesItEightTimesInTen) {
  for (const Prey& prey : kPrey) {
    for (const int milliseconds : {80, 200, 500}) {
      const int caught = catches(prey, [&](const Rect& box, int attempt) {
        click(box, attempt, frames_held(milliseconds));
      });
      EXPECT_GE(caught, 8) << prey.kind << ", " << milliseconds << " ms";
    }
  }
}

/// Lying flat where the jaws fall just short, though the box of its figure, which keeps the hidden
/// parts of standing, lies in reach.
const Prey kLyingFlat[] = {
    {.kind = "lying",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 6.6,
     .furthest = 7.4,
     .knocked_over = true},
    {.kind = "lying, facing left",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 6.6,
     .furthest = 7.4,
     .knocked_over = true,
     .behind = true},
    {.kind = "lying against a step",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 6.6,
     .furthest = 7.4,
     .knocked_over = true,
     .against_step = true},
    {.kind = "lying against a step, facing left",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = 6.6,
     .furthest = 7.4,
     .knocked_over = true,
     .behind = true,
     .against_step = true},
};

TEST_F(Biting, AClickOnPreyLyingFlatWhereTheJawsFallShortStepsInAndCatchesIt) {
  for (const Prey& prey : kLyingFlat) {
    for (const int milliseconds : {80, 500}) {
      // On the figure itself, as a player aims, not on the empty box above it.
      const int caught = catches(prey, [&](const Rect&, int attempt) {
        click(drawn_bounds(game::record(this->prey())), attempt, frames_held(milliseconds));
      });
      EXPECT_GE(caught, 8) << prey.kind << ", " << milliseconds << " ms";
    }
  }
}

/// Walked up to with the key held on through the click, which comes as it enters the reach.
const Prey kWalkedUpTo[] = {
    {.kind = "standing",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = 12,
     .furthest = 16,
     .chased = true,
     .walked_on = 6},
    {.kind = "lying",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = 12,
     .furthest = 16,
     .knocked_over = true,
     .chased = true,
     .walked_on = 6},
    {.kind = "car",
     .key = "obj_auto23",
     .nearest = 12,
     .furthest = 16,
     .height = -1,
     .chased = true,
     .walked_on = 6},
};

TEST_F(Biting, AClickOfAnyLengthCatchesPreyInReachStandingOrWalkingOnTowardIt) {
  // Pressed and let go before the next frame, across two, or held a little; standing, or walking on
  // with the key held, which would carry the head past before it came round.
  using Table = std::span<const Prey>;
  for (const Table table : {Table(kPrey), Table(kWalkedUpTo)}) {
    for (const Prey& prey : table) {
      for (const int frames : {0, 1, frames_held(100)}) {
        const int caught =
            catches(prey, [&](const Rect& box, int attempt) { click(box, attempt, frames); });
        EXPECT_GE(caught, 8) << prey.kind << ", let go after " << frames << " frames";
      }
    }
  }
}

TEST_F(Biting, AClickOnPreyAStepBeyondReachWalksUpToItAndCatchesIt) {
  for (const Prey& prey : kFarPrey) {
    for (const int milliseconds : {80, 500}) {
      const int caught = catches(prey, [&](const Rect& box, int attempt) {
        click(box, attempt, frames_held(milliseconds));
      });
      EXPECT_GE(caught, 8) << prey.kind << ", " << milliseconds << " ms";
    }
  }
}

TEST_F(Biting, NeitherAKeyPressedOnTheWayNorAClickOnTheGroundWalksOn) {
  const Prey& standing = kFarPrey[0];
  place(standing, 9);
  const int bonus = game.counters.bonus;
  click(prey_box(), 4, frames_held(80));
  frames(2);
  keys.press(Key::kLeft);
  frames(2);
  keys.release(Key::kLeft);
  // The bite that waited for the walk is dropped, not snapped at the air.
  EXPECT_EQ(game::jaw_clip(game).label(), "start");
  frames(40);
  EXPECT_FALSE(holds_something() || game.counters.bonus > bonus);

  open({.markers = game::marker(standing.key, {30, standing.height})});
  frames(40);
  const double from = neck().x;
  const Vec2 ground = mouth() + Vec2{120, 20};
  keys.mouse_down(ground);
  frames(2);
  keys.mouse_up(ground);
  frames(30);
  EXPECT_LT(std::abs(neck().x - from), 10);
}

TEST_F(Biting, AClickTakesThePreyItWasOnOverWhatIsNearerTheSnout) {
  const Prey& person = kPrey[0];
  const Prey& sheep = kPrey[6];
  const Prey& car = kPrey[7];
  const Prey crate{.kind = "crate", .key = "obj_bedna01"};
  // What is clicked, what stands nearer, and how much nearer: close enough that the jaws meet both.
  const struct {
    const Prey& clicked;
    const Prey& nearer;
    double gap;
  } kPairs[] = {{person, person, 1}, {person, crate, 0.8}, {car, person, 0.6},   {car, person, 1},
                {person, car, 1},    {sheep, person, 0.6}, {person, sheep, 0.6}, {car, car, 1}};
  for (const auto& [clicked, nearer, gap] : kPairs) {
    int taken = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      const double at = 4.8 + 0.25 * attempt;
      open({.markers = game::marker(nearer.key, {at - gap, nearer.height}) + "," +
                       game::marker(clicked.key, {at, clicked.height})});
      frames(40);
      // Made after what stands nearer.
      const game::BodyPtr target = prey(true);
      click(game::record(target).global_bounds(), attempt, 2);
      frames(30);
      taken += holds_something() && !target->alive() ? 1 : 0;
    }
    EXPECT_GE(taken, 8) << clicked.kind << " clicked, " << nearer.kind << " " << gap << " m nearer";
  }
}

// A click that swallows is on something too; a touch that bites afterwards is not, and takes what
// is nearest the snout.
TEST_F(Biting, ATouchAfterAClickTakesWhatIsNearestTheSnout) {
  const std::string_view person = "obj_clovek01_h03_t04_r04_n01_idle_statik";
  open({.markers = game::marker(person, {4, -1.2}) + "," + game::marker(person, {5.2, -1.2}) + "," +
                   game::marker(person, {6, -1.2})});
  frames(40);
  const std::vector<game::BodyPtr> people = bodies("clovek");
  ASSERT_EQ(people.size(), 3);
  click(prey_box(), 0, 2);
  ASSERT_TRUE(frames_until([this] { return holds_something(); }, 30));
  click(game::record(people[2]).global_bounds(), 0, 2);
  frames(60);
  ASSERT_FALSE(holds_something());
  drag();
  frames(30);
  EXPECT_TRUE(holds_something());
  EXPECT_FALSE(people[1]->alive()) << "the nearer";
  EXPECT_TRUE(people[2]->alive()) << "the one the swallow was clicked on";
}

// A market stall stands nearer the snout, drawn over the person beside and partly behind it; the
// click lands on the person's figure or a few pixels to either side of it.
TEST_F(Biting, AClickOnOrByAPersonBesideAStallTakesThePersonNotTheStall) {
  for (const std::string_view person :
       {"obj_clovek01_h03_t04_r04_n01_idle_statik", "obj_clovek01_h03_t04_r04_n01_walk"}) {
    for (const double behind : {0.8, 1.4, 2.0, 2.6}) {
      for (const double aside : {0.0, -6.0, 6.0}) {
        int taken = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
          const double stall = 2 + 0.35 * attempt;
          open({.markers = game::marker(person, {stall + behind, -1.2}) + "," +
                           game::marker("obj_bedna14", {stall, -1.7})});
          frames(40);
          const game::BodyPtr clicked = bodies("clovek").back();
          const Rect figure = drawn_bounds(game::record(clicked));
          const Vec2 spot = aside == 0 ? spot_on(figure, attempt)
                                       : Vec2{aside < 0 ? figure.x + aside : figure.right() + aside,
                                              figure.y + figure.height / 2};
          EXPECT_EQ(thing_at(game, spot), clicked) << person << " " << behind << " m behind";
          keys.mouse_down(spot);
          frames(2);
          keys.mouse_up(spot);
          frames(40);
          taken += holds_something() && !clicked->alive() ? 1 : 0;
          stop();
        }
        EXPECT_GE(taken, 8) << person << ", " << behind << " m behind, " << aside << " px aside";
      }
    }
  }
}

TEST_F(Biting, APoliceCarChargingAtTheDinosaurIsCaughtByAClickAsItComesIntoView) {
  int caught = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    open({.markers = game::marker("obj_auto15", {40, -1})});
    frames(40);
    const game::BodyPtr car = bodies("auto")[0];
    const auto ahead = [&] { return car->position().x - game.dinosaur.cart->position().x; };
    // It starts once the dinosaur walks up to it, and comes on too fast for the head to follow.
    keys.press(Key::kRight);
    ASSERT_TRUE(frames_until([&] { return car->velocity().x < -5; }, 200));
    keys.release(Key::kRight);
    ASSERT_TRUE(frames_until([&] { return ahead() < 22 - 0.35 * attempt; }, 40));
    const int bonus = game.counters.bonus;
    click(game::record(car).global_bounds(), attempt, 2);
    frames(48);
    caught += game::jaw_holds(game::jaw_clip(game), "auto") || game.counters.bonus > bonus ? 1 : 0;
    stop();
  }
  EXPECT_GE(caught, 8);
}

// The bike is no prey to eat, yet a bite is what a newcomer tries on it first; and a bite that
// meets it spares the dinosaur its blow. Clicked late, as it already rides in under the head, the
// jaws snap at once and still have it.
TEST_F(Biting, AMotorbikeChargingAtTheDinosaurIsBittenByAClickAsItComes) {
  const struct {
    double at, step;
    bool spared;
  } clicks[] = {{16, 0.5, true}, {8, 0.3, false}, {6, 0.3, false}, {4, 0.3, false}};
  for (const auto& [at, step, spared] : clicks) {
    int bitten = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      open({.markers = game::marker("obj_auto19", {45, -1.01}), .day = 5});
      frames(30);
      const game::BodyPtr bike = bodies("valec")[0];
      const auto ahead = [&] { return bike->position().x - game.dinosaur.cart->position().x; };
      ASSERT_TRUE(frames_until([&] { return ahead() < at - step * attempt; }, 200));
      click(game::record(bike).global_bounds(), attempt, 2);
      frames(48);
      const bool hurt = game.player().zivot < 100;
      bitten += game::record(bike).zivot < 100 && !(spared && hurt) ? 1 : 0;
    }
    EXPECT_GE(bitten, 8) << at << " m ahead";
  }
}

TEST_F(Biting, AClickWhileTheJawsStillChewBitesOnceTheyAreFreeUnlessTheDinosaurTurns) {
  const std::string key = "obj_clovek01_h03_t04_r04_n01_idle_statik";
  open({.markers = game::marker(key, {4.8, -1.2}) + "," + game::marker(key, {5.6, -1.2})});
  frames(40);
  click(prey_box(), 0, 2);
  frames(30);
  ASSERT_TRUE(holds_something());
  click({400, 300, 1, 1}, 0, 2);  // swallow
  frames(2);
  ASSERT_EQ(game::jaw_clip(game).label(), "zuvanie");
  click(prey_box(), 0, 2);
  frames(60);
  EXPECT_TRUE(holds_something());

  // Turned round meanwhile, the player has other things in mind: that bite would snap at whatever
  // the snout then meets.
  open({.markers = game::marker(key, {4.8, -1.2})});
  frames(40);
  click(prey_box(), 0, 2);
  frames(30);
  click({400, 300, 1, 1}, 0, 2);
  click({600, 380, 1, 1}, 0, 2);
  keys.press(Key::kLeft);
  int snapping = 0;
  for (int frame = 0; frame < 80; ++frame) {
    if (frame == 30) keys.release(Key::kLeft);
    frames(1);
    snapping += game::jaw_clip(game).label() == "kusni" ? 1 : 0;
  }
  EXPECT_TRUE(game::faces_left(game));
  EXPECT_EQ(snapping, 0);
}

TEST_F(Biting, AClickAtTheFeetBehindTheNeckLooksDownNotUp) {
  open({});
  frames(40);
  const int level = game::head_clip(game).frame();
  const Vec2 feet = neck() + Vec2{-15, 110};
  keys.mouse_down(feet);
  frames(6);
  EXPECT_GT(game::head_clip(game).frame(), level);
  keys.mouse_up(feet);
}

TEST_F(Biting, AThumbDraggedTowardPreyInReachCatchesItEightTimesInTen) {
  for (const Prey& prey : kPrey) {
    const int caught = catches(prey, [&](const Rect&, int) { drag(); });
    EXPECT_GE(caught, 8) << prey.kind;
  }
}

TEST_F(Biting, TheFirstClickAfterACatchThrowsWhateverItsLengthAndWayAndHowSoon) {
  const Vec2 kWays[] = {{250, 0}, {-100, -150}, {100, 120}, {0, -200}};
  for (const std::string_view key : {"obj_auto23", "obj_sudok01"}) {
    for (const Vec2 way : kWays) {
      for (const auto& [hold, after] : {std::pair{2, 0}, {2, 6}, {14, 3}, {14, 16}}) {
        open({.markers = game::marker(std::string(key), {5.5, -1})});
        frames(40);
        click(prey_box(), 0, 2);
        const auto holding = [this] { return game::jaw_holds(game::jaw_clip(game), "auto"); };
        ASSERT_TRUE(frames_until(holding, 30)) << key;
        frames(after);
        const Vec2 aim = mouth() + way;
        keys.mouse_move(aim);
        keys.mouse_down(aim);
        frames(hold);
        keys.mouse_up(aim);
        EXPECT_TRUE(frames_until([&] { return !holding(); }, 40))
            << key << " toward " << way.x << ", " << way.y << ", held " << hold << " frames, "
            << after << " after the catch";
      }
    }
  }
}

// Held on, a stick opens the jaws again once they are free, and letting go snaps them: a click
// that throws or swallows would then catch whatever came to the snout.
TEST_F(Biting, AClickThatThrowsOrSwallowsSnapsNoMoreHoweverLongItIsHeld) {
  for (const std::string_view key :
       {"obj_auto23", "obj_sudok01", "obj_clovek01_h03_t04_r04_n01_idle_statik"}) {
    for (const int hold : {4, 14, 40}) {
      open({.markers = game::marker(key, {5.5, -1.1})});
      frames(40);
      click(prey_box(), 0, 2);
      ASSERT_TRUE(frames_until([this] { return holds_something(); }, 30)) << key;
      frames(4);
      const Vec2 aim = mouth() + Vec2{250, 0};
      keys.mouse_move(aim);
      keys.mouse_down(aim);
      int snapping = 0;
      for (int frame = 0; frame < hold + 60; ++frame) {
        if (frame == hold) keys.mouse_up(aim);
        frames(1);
        snapping += game::jaw_clip(game).label() == "kusni" ? 1 : 0;
      }
      EXPECT_EQ(snapping, 0) << key << ", held " << hold << " frames";
    }
  }
}

// Letting go of the stick eases the look back toward the jaw, and the snap that caught lets go:
// that ease dragged the aim up while a throw clicked soon after wanted it down, for a second.
TEST_F(Biting, AThrowClickedSoonAfterTheCatchTurnsStraightToThePointer) {
  for (const Vec2 way : {Vec2{100, 120}, Vec2{60, 130}, Vec2{250, 0}}) {
    open({.markers = game::marker("obj_sudok01", {5.5, -0.81})});
    frames(40);
    click(prey_box(), 0, 2);
    frames(16);
    const Vec2 aim = mouth() + way;
    keys.mouse_move(aim);
    keys.mouse_down(aim);
    keys.mouse_up(aim);
    const auto thrown = [this] { return !game::jaw_holds(game::jaw_clip(game), "auto"); };
    EXPECT_TRUE(frames_until(thrown, 12)) << "toward " << way.x << ", " << way.y;
  }
}

TEST_F(Biting, WhatTheJawsHoldIsThrownThroughThePointer) {
  // Pointed at first, or clicked at once: the throw waits for the jaw to come round, and its arc
  // passes where one clicked.
  for (const int pointed : {12, 0}) {
    // From the mouth: level ahead, ahead and down, ahead and up within the arc's reach.
    for (const Vec2 from_mouth : {Vec2{250, 0}, Vec2{350, 50}, Vec2{200, -70}}) {
      open({.markers = game::marker("obj_auto23", {5.5, -1})});
      frames(40);
      click(prey_box(), 0, 2);
      frames(16);
      ASSERT_TRUE(game::jaw_holds(game::jaw_clip(game), "auto"));
      const Vec2 aim = mouth() + from_mouth;
      keys.mouse_move(aim);
      frames(pointed);
      const Vec2 spot = world_point(game, aim);
      keys.mouse_down(aim);
      keys.mouse_up(aim);
      ASSERT_TRUE(frames_until([this] { return !bodies("vrak").empty(); }, 30));
      double nearest = 1e9;
      for (int frame = 0; frame < 30; ++frame) {
        nearest = std::min(nearest, (bodies("vrak").front()->position() - spot).length());
        frames(1);
      }
      EXPECT_LT(nearest, 1.5) << "through " << aim.x << ", " << aim.y << " after " << pointed;
    }
  }
}

TEST_F(Biting, WhatHangsFromTheJawsStaysAboveTheStreetWhereverThePointerGoes) {
  const std::pair<std::string_view, std::string_view> kHeld[] = {
      {"obj_auto23", "auto"}, {"obj_clovek01_h03_t04_r04_n01_idle_statik", "zradlo"}};
  for (const auto& [key, held] : kHeld) {
    open({.markers = game::marker(key, {5.5, held == "auto" ? -1.0 : -1.2})});
    frames(40);
    click(prey_box(), 0, 2);
    frames(16);
    ASSERT_TRUE(game::jaw_holds(game::jaw_clip(game), held)) << held;
    for (const Vec2 pointer : {Vec2{700, 470}, Vec2{450, 470}, Vec2{780, 400}}) {
      keys.mouse_move(pointer);
      double lowest = -1e9;
      for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        const double street = stage_point(game, {0, 0}).y;
        lowest = std::max(lowest, game::jaw_clip(game).get(held).global_bounds().bottom() - street);
      }
      EXPECT_LE(lowest, 0) << held << " pointed at " << pointer.x << ", " << pointer.y;
    }
  }
}

TEST_F(Biting, WhatIsThrownAtACarWrecksThatOneAndNotTheOneBehind) {
  // The throw falls as it flies: it aims along the arc that meets the car.
  for (const std::string_view thrown : {"obj_sudok01", "obj_auto23"}) {
    for (const double behind : {4.5, 5.0, 6.0}) {
      open({.markers = game::marker(thrown, {5.5, -1}) + "," +
                       game::marker("obj_auto01", {16, -1}) + "," +
                       game::marker("obj_auto01", {16 + behind, -1})});
      frames(40);
      const auto things = bodies("auto");
      ASSERT_EQ(things.size(), 3U);
      click(game::record(things[0]).global_bounds(), 0, 2);
      frames(16);
      ASSERT_TRUE(game::jaw_holds(game::jaw_clip(game), "auto"));
      const Vec2 first_car = game::record(things[1]).global_bounds().centre();
      keys.mouse_down(first_car);
      keys.mouse_up(first_car);
      frames(60);
      EXPECT_FALSE(things[1]->alive()) << thrown << ", " << behind << " m apart";
      EXPECT_TRUE(things[2]->alive()) << thrown << ", " << behind << " m apart";
    }
  }
}

TEST_F(Biting, AClickNeverBreathesFireButHoldingOnDoes) {
  for (const int milliseconds : {80, 500, 900}) {
    open({.markers = game::marker("obj_clovek01_h03_t04_r04_n01_idle_statik", {6, -1.2})});
    game.fire.horenie_pocet = game.fire.horenie_pocet_povodne = 100;
    frames(40);
    click(prey_box(), 5, frames_held(milliseconds));
    frames(16);
    EXPECT_EQ(game.fire.horenie_pocet<100, milliseconds> 600) << milliseconds << " ms";
  }
}

TEST_F(Biting, WithoutFuelHoldingOnChargesARoarThatNeedsAboutThreeSeconds) {
  for (const int milliseconds : {1300, 3300}) {
    open();
    frames(40);
    const Vec2 sky{600, 120};
    keys.mouse_down(sky);
    frames(frames_held(milliseconds));
    const game::Clip* ring = game::jaw_clip(game).find("mr");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->visible()) << milliseconds << " ms";
    EXPECT_GT(ring->scale_x(), 0.3) << "the ring shows its growth at " << milliseconds << " ms";
    keys.mouse_up(sky);
    const bool roared = frames_until([&] { return game::in_state(game, "roar"); }, 4);
    EXPECT_EQ(roared, milliseconds > 3000) << milliseconds << " ms";
  }
}

/// Prey placed so that its box lies this many pixels beyond the circle the mouth sweeps: the band
/// where the jaws fall just short, and the walk-up a step or two further.
struct Beyond {
  std::string_view kind;
  std::string key;
  double height;
  std::initializer_list<double> pixels;
  /// The key that walks ahead is held from just before the click.
  bool walking = false;
};

const Beyond kBeyond[] = {
    {"standing",
     "obj_clovek01_h03_t04_r04_n01_idle_statik",
     -1.2,
     {5, 15, 20, 25, 30, 60, 100, 150, 200, 250}},
    {"sheep", "obj_clovek01_h07_t05_r05_n05_ovecka", -1.2, {20, 25, 30, 150}},
    {"car", "obj_auto23", -1, {20, 25, 30, 150}},
    {"standing, walking up", "obj_clovek01_h03_t04_r04_n01_idle_statik", -1.2, {25, 100}, true},
};

TEST_F(Biting, AClickJustBeyondTheMouthsCircleOrUpTo250PixelsFurtherCatchesEightTimesInTen) {
  for (const Beyond& prey : kBeyond) {
    for (const double pixels : prey.pixels) {
      int caught = 0;
      for (int seed = 1; seed <= kTries; ++seed) {
        // The zoom settles over the first frames, so the spot is found by trying twice.
        double ahead = 6, placed = 0;
        for (int pass = 0; pass < 3; ++pass) {
          runtime.random = platform::Random(seed);
          open({.markers = game::marker(prey.key, {ahead, prey.height})});
          frames(40);
          placed = beyond_reach(game, prey_box());
          ahead += (pixels - placed) / game.camera.mierka;
        }
        ASSERT_NEAR(placed, pixels, 3) << prey.kind << ", seed " << seed;
        const int bonus = game.counters.bonus;
        const double zoom = game.camera.mierka;
        double least = zoom;
        if (prey.walking) keys.press(Key::kRight);
        const Rect box = prey_box();
        keys.mouse_down(spot_on(box, seed - 1));
        for (int frame = 0; frame < 60; ++frame) {
          if (frame == frames_held(seed % 2 == 0 ? 80 : 300)) keys.mouse_up(spot_on(box, seed - 1));
          frames(1);
          least = std::min(least, game.camera.mierka);
        }
        caught += holds_something() || game.counters.bonus > bonus ? 1 : 0;
        // The walk-up is a walk: a run would zoom the view out, and the prey slide from the
        // pointer.
        if (!prey.walking) {
          EXPECT_EQ(least, zoom) << prey.kind << " " << pixels << " px beyond";
        }
        stop();
      }
      EXPECT_GE(caught, 8) << prey.kind << " " << pixels << " px beyond";
    }
  }
}

TEST_F(Biting, TheViewMovesAtMostEightPixelsAFrameOverASequenceOfClicks) {
  const std::string standing = "obj_clovek01_h03_t04_r04_n01_idle_statik";
  open({.markers = game::marker(standing, {5.2, -1.2}) + "," + game::marker(standing, {6, -1.2})});
  frames(60);
  double most = 0;
  Vec2 was = stage_point(game, {3, 0});
  const auto watch = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      frames(1);
      const Vec2 now = stage_point(game, {3, 0});
      most = std::max(most, (now - was).length());
      was = now;
    }
  };
  const auto click_at = [&](Vec2 spot, int hold, int after) {
    keys.mouse_down(spot);
    watch(hold);
    keys.mouse_up(spot);
    watch(after);
  };
  const Rect first = prey_box();
  click_at({first.x + first.width / 2, first.y + 10}, 2, 20);
  ASSERT_TRUE(holds_something());
  click_at({400, 300}, 2, 60);  // swallow
  game::record(prey()).spadnuty = true;
  watch(30);
  const Rect lying = prey_box();
  click_at({lying.x + lying.width / 2, lying.bottom() - 5}, 2, 20);
  click_at({400, 300}, 2, 60);
  click_at({700, 40}, 6, 30);   // up at the sky
  click_at({520, 470}, 6, 30);  // down at the feet
  click_at({700, 40}, 12, 30);
  EXPECT_LE(most, 8);
}

/// Under the body or the chin, where the head can't reach down: the click steps back first.
const Prey kUnderfoot[] = {
    {.kind = "standing under the belly",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = -1.2,
     .furthest = 0.4},
    {.kind = "standing behind the front foot",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = 0.6,
     .furthest = 1.1},
    {.kind = "lying under the belly",
     .key = "obj_clovek01_h03_t04_r04_n01_idle",
     .nearest = -1,
     .furthest = 0.5,
     .knocked_over = true},
    {.kind = "standing under the belly, facing left",
     .key = "obj_clovek01_h03_t04_r04_n01_idle_statik",
     .nearest = 0,
     .furthest = 1.1,
     .behind = true},
};

TEST_F(Biting, AClickOnPreyUnderTheBodyStepsBackAndCatchesItEightTimesInTen) {
  for (const Prey& prey : kUnderfoot) {
    int caught = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      place(prey, attempt);
      const Rect box = prey_box();
      const double ahead = game::faces_left(game) ? neck().x - box.x : box.right() - neck().x;
      ASSERT_LT(ahead, 20) << prey.kind << ", try " << attempt;
      const int bonus = game.counters.bonus;
      click(box, attempt, frames_held(attempt % 2 == 0 ? 80 : 300));
      frames(90);
      caught += holds_something() || game.counters.bonus > bonus ? 1 : 0;
      stop();
    }
    EXPECT_GE(caught, 8) << prey.kind;
  }
}

// Walked onto with the key held through the click: the jaws can't reach under the chin however
// soon they snap, so the step backs out first there too.
TEST_F(Biting, AClickOnPreyUnderTheChinOfADinosaurWalkingOnStepsBackAndCatchesIt) {
  // From a few metres the dinosaur walks onto the prey at 7 to 9 m/s; from 8 it runs at 15 and
  // slides on far past before it can come round.
  for (const double start : {2.5, 3.0, 8.0}) {
    int caught = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      open({.markers = game::marker("obj_clovek01_h03_t04_r04_n01_idle_statik", {start, -1.2})});
      frames(40);
      keys.press(Key::kRight);
      const auto ahead = [this] { return prey_box().right() - neck().x; };
      ASSERT_TRUE(frames_until([&] { return ahead() < 18 - attempt; }, 200)) << attempt;
      const int bonus = game.counters.bonus;
      click(prey_box(), attempt, frames_held(attempt % 2 == 0 ? 80 : 300));
      frames(90);
      caught += holds_something() || game.counters.bonus > bonus ? 1 : 0;
      stop();
    }
    EXPECT_GE(caught, 8) << start << " m ahead";
  }
}

TEST_F(Biting, AWalkingKeyStopsTheStepBackFromPreyUnderfoot) {
  place(kUnderfoot[0], 5);
  click(prey_box(), 5, frames_held(80));
  frames(2);
  keys.press(Key::kLeft);
  frames(60);
  keys.release(Key::kLeft);
  frames(10);
  EXPECT_FALSE(holds_something());
  EXPECT_NE(game::jaw_clip(game).label(), "kusni");
}

TEST_F(Biting, AClickOnARunnerChasedOnTheKeysCatchesItWithoutRunningItOver) {
  // Pixels from the snout at which the walking key is let go and the runner clicked. Running on
  // while the head comes round, the dinosaur is twice as fast as its prey.
  for (const int gap : {40, 80, 160}) {
    int caught = 0;
    for (int seed = 1; seed <= kTries; ++seed) {
      runtime.random = platform::Random(seed);
      open();
      frames(40);
      const game::BodyPtr person = make("clovek01_h03_t04_r04_n01_idle", {14 + seed * 0.7, -1.2});
      frames(10);
      keys.press(Key::kRight);
      const auto box = [&] { return game::record(person).global_bounds(); };
      ASSERT_TRUE(frames_until([&] { return box().centre().x - mouth().x < gap; }, 400));
      frames(seed % 3);
      keys.release(Key::kRight);
      const Vec2 spot = box().centre();
      keys.mouse_down(spot);
      double under = -1e9;
      for (int frame = 0; frame < 48 && person->alive() && !holds_something(); ++frame) {
        if (frame == 2) keys.mouse_up(spot);
        frames(1);
        if (person->alive() && !holds_something())
          under = std::max(under, mouth().x - box().right());
      }
      caught += holds_something() || !person->alive() ? 1 : 0;
      // Behind the snout it is under the body, hidden until it comes out again.
      EXPECT_LT(under, 20) << gap << " px, seed " << seed;
      stop();
    }
    EXPECT_GE(caught, 8) << gap << " px";
  }
}

TEST_F(Biting, AClickOnSomeoneLyingAStepAwayCatchesThemAsTheyGetUpAndRun) {
  // Walked up to in strides, they may be up and off before the jaws come: the walk runs after.
  for (const double ahead : {9.0, 12.0, 13.5}) {
    int caught = 0;
    for (int seed = 1; seed <= kTries; ++seed) {
      runtime.random = platform::Random(seed);
      open({.day = 6});
      frames(40);
      const game::BodyPtr person = make("clovek01_h19_t05_r05_n07_land", {ahead, -2});
      frames(seed);
      click(game::record(person).global_bounds(), 4, 2);
      frames_until([&] { return holds_something() || !person->alive(); }, 60);
      caught += holds_something() || !person->alive() ? 1 : 0;
      stop();
    }
    EXPECT_GE(caught, 8) << ahead << " m ahead";
  }
}

}  // namespace
}  // namespace desktop
