/*
 * Starts whole copies of the app on one temporary data folder and looks at what their store makes
 * of the save file. A test writes a save or plays a little, destroys the copy and starts another
 * to see what reached the disk. Damaged saves must give up as little as possible, be kept beside
 * the new one as they were, and be named in the log.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <list>

#include "drive/driver.h"
#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace drive {
namespace {

using game::store_key::hviezdy;
using game::store_key::skore;
using testing::AllOf;
using testing::HasSubstr;

class Saves : public testing::Test {
 protected:
  /// A copy of the app that has come to the menu.
  Driver& start() {
    // A list keeps references to earlier copies valid as more are added. If the constructor
    // throws, no element is added.
    Driver& driver = copies.emplace_back(
        log, platform::RuntimeOptions{.app_dir = "assets", .data_dir = folder.path()});
    driver.answer("frames 48");
    return driver;
  }
  static platform::Store& store(Driver& copy) { return copy.app().game_root()->game().so9; }

  test_support::TempDir folder;
  std::vector<std::string> lines;
  platform::Log log{[this](std::string_view line) { lines.emplace_back(line); }};
  // Last, so that the copies are destroyed while the log and the folder still exist.
  std::list<Driver> copies;
};

TEST_F(Saves, ASecondCopyOnTheDataFolderIsRefusedAndTheFirstLosesNoRecord) {
  platform::Store& first = store(start());
  first.set_int(skore(3), 900);
  first.flush();
  EXPECT_THAT([&] { start(); },
              testing::ThrowsMessage<platform::Error>(HasSubstr("in use by another copy")));
  // The refused start left the list as it was, so the front is still the first copy.
  copies.front().start_level(2);
  // Ends the first copy, which frees the folder for the next start. The reference to its store is
  // dead from here on.
  copies.clear();

  platform::Store& again = store(start());
  EXPECT_EQ(again.get_int(skore(3)), 900);
  EXPECT_EQ(again.get_int(game::store_key::kLevelikPosledny), 2);
  EXPECT_EQ(log.script_errors(), 0);
}

TEST_F(Saves, AnUnexpectedValueCostsOnlyItsOwnKey) {
  const std::string damaged = R"({"levelik": 7, "skore1": 5200, "skore2": null, "skore3": 5200.0,
      "skore4": 3000000000, "skore5": 1e400, "skore6": "\ud800", "hviezdy1": 3, "hudba": 0,
      "efekty": [1], "kvalita": "low"})";
  folder.write("tank.json", damaged);
  platform::Store& tank = store(start());
  EXPECT_EQ(tank.get_int(game::store_key::kLevelik), 7);
  EXPECT_EQ(tank.get_int(skore(1)), 5200);
  for (const int level : {2, 3, 4, 5, 6}) EXPECT_EQ(tank.get_int(skore(level)), 0) << level;
  EXPECT_EQ(tank.get_int(hviezdy(1)), 3);
  EXPECT_EQ(tank.get_int(game::store_key::kHudba), 0);
  // The list is dropped and the setting reads 1, not the 0 that a lost record gives.
  EXPECT_EQ(tank.get_int(game::store_key::kEfekty), 1);
  EXPECT_EQ(tank.get_text(game::store_key::kKvalita), "low");
  EXPECT_EQ(platform::read_file(folder / "tank.json.unreadable"), damaged);
  EXPECT_THAT(lines, testing::Contains(
                         AllOf(HasSubstr(R"("skore2", "skore3", "skore4", "skore5", "efekty")"),
                               HasSubstr(R"("skore6", which could not be read)"))));
  EXPECT_EQ(log.script_errors(), 0);
}

TEST_F(Saves, AKeyNamedTwiceKeepsTheBetterRecordAndTheLaterSetting) {
  // The better record stands first for levelik and skore7 but second for hviezdy7, so neither
  // "first wins" nor "last wins" would pass.
  const std::string twice = R"({"levelik": 9, "skore7": 777, "hviezdy7": 1, "hudba": 1,
      "kvalita": "low", "levelik": 4, "skore7": 5, "hviezdy7": 3, "hudba": 0, "kvalita": "middle"})";
  folder.write("tank.json", twice);
  const platform::Store& tank = store(start());
  EXPECT_EQ(tank.get_int(game::store_key::kLevelik), 9);
  EXPECT_EQ(tank.get_int(skore(7)), 777);
  EXPECT_EQ(tank.get_int(hviezdy(7)), 3);
  EXPECT_EQ(tank.get_int(game::store_key::kHudba), 0);
  EXPECT_EQ(tank.get_text(game::store_key::kKvalita), "middle");
  EXPECT_EQ(platform::read_file(folder / "tank.json.unreadable"), twice);
  EXPECT_THAT(lines, testing::Contains(HasSubstr("stood twice")));
  EXPECT_EQ(log.script_errors(), 0);
}

// Once the game added a key of its own to a save of the most keys there may be, none was saved.
TEST_F(Saves, AFullSaveIsSavedAgainOnceTheGameAddsItsOwnKeys) {
  std::string full = R"({"levelik": 5)";
  // Counting from 1 leaves room for levelik, which makes exactly kMostKeys keys. Starting level 2
  // then needs one more.
  for (std::size_t key = 1; key < platform::Store::kMostKeys; ++key) {
    full += fmt::format(R"(, "other{}": {})", key, key);
  }
  full += "}";
  folder.write("tank.json", full);
  start().start_level(2);
  copies.clear();

  const platform::Store& tank = store(start());
  EXPECT_EQ(tank.get_int(game::store_key::kLevelikPosledny), 2);
  EXPECT_EQ(tank.get_int(game::store_key::kLevelik), 5);
  EXPECT_TRUE(tank.has("other1"));
  EXPECT_EQ(platform::read_file(folder / "tank.json.unreadable"), full);
  EXPECT_THAT(lines, testing::Contains(HasSubstr("which it does not know")));
  EXPECT_EQ(log.script_errors(), 0);
}

}  // namespace
}  // namespace drive
