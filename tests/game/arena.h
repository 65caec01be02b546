#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/root/game_root.h"
#include "support/temp_dir.h"

namespace game {

/// What an arena holds beside its street, bounds, goal and dinosaur. The lists are written as in
/// a level file, without their brackets.
struct ArenaLevel {
  std::string markers;
  /// Decides the scene frame, and so the rules. Day 10 has none that a test is likely to meet.
  int day = 10;
  std::string counters = R"("eaten", "destroyed")";
  std::string back;
  std::string front;

  /// The street lies at y = 0 and the dinosaur stands at x = 0. The bounds are at x = -100 and
  /// 300, the goal at 280.
  std::string text() const;
};

/// The real game on the real assets and simulated time, standing at the menu until a test opens a
/// level. Any script error fails the test.
class Arena : public testing::Test {
 protected:
  Arena();
  ~Arena() override;

  /// Each of these tears down the level before. The new one is built, but no frame has run.
  /// `open` throws when the game refuses it.
  void open(const ArenaLevel& level = {});
  void open_file(int day, std::string_view text);
  /// The campaign's own level.
  void open_day(int day);

  void frames(int count) { runtime.simulate_frames(count); }
  /// Lets the curtain rise, which arms the sticks and lets sound through.
  void raise_curtain() { frames(24); }
  /// Runs frames until `done`; false if that takes more than `most`.
  bool frames_until(const std::function<bool()>& done, int most);

  /// The bodies of a kind, oldest first.
  std::vector<BodyPtr> bodies(Tag meno) const;
  /// The body that the factory makes of a key; throws when it makes none.
  BodyPtr make(std::string_view key, Vec2 at = {50, -5}, double angle = 0);

  test_support::TempDir folder;
  std::vector<std::string> logged;
  platform::Log log;
  platform::Runtime runtime;
  std::shared_ptr<GameRoot> root;
  Game& game;
};

}  // namespace game
