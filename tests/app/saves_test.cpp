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
using testing::HasSubstr;

class Saves : public testing::Test {
 protected:
  /// A copy of the app that has come to the menu.
  Driver& start() {
    Driver& driver = copies.emplace_back(
        log, platform::RuntimeOptions{.app_dir = "assets", .data_dir = folder.path()});
    driver.answer("frames 48");
    return driver;
  }
  static platform::Store& store(Driver& copy) { return copy.app().game_root()->game().so9; }

  test_support::TempDir folder;
  std::vector<std::string> lines;
  platform::Log log{[this](std::string_view line) { lines.emplace_back(line); }};
  std::list<Driver> copies;
};

TEST_F(Saves, ASecondCopyOnTheDataFolderIsRefusedAndTheFirstLosesNoRecord) {
  platform::Store& first = store(start());
  first.set_int(skore(3), 900);
  first.flush();
  EXPECT_THAT([&] { start(); },
              testing::ThrowsMessage<platform::Error>(HasSubstr("in use by another copy")));
  copies.front().start_level(2);
  copies.clear();

  platform::Store& again = store(start());
  EXPECT_EQ(again.get_int(skore(3)), 900);
  EXPECT_EQ(again.get_int(game::store_key::kLevelikPosledny), 2);
  EXPECT_EQ(log.script_errors(), 0);
}

TEST_F(Saves, AnUnexpectedValueCostsOnlyItsOwnKey) {
  const std::string damaged = R"({"levelik": 7, "skore1": 5200, "skore2": null, "skore3": 5200.0,
      "skore4": 3000000000, "hviezdy1": 3, "hudba": 0, "efekty": [1], "kvalita": "low"})";
  folder.write("tank.json", damaged);
  platform::Store& tank = store(start());
  EXPECT_EQ(tank.get_int(game::store_key::kLevelik), 7);
  EXPECT_EQ(tank.get_int(skore(1)), 5200);
  for (const int level : {2, 3, 4}) EXPECT_EQ(tank.get_int(skore(level)), 0) << level;
  EXPECT_EQ(tank.get_int(hviezdy(1)), 3);
  EXPECT_EQ(tank.get_int(game::store_key::kHudba), 0);
  EXPECT_EQ(tank.get_int(game::store_key::kEfekty), 1);
  EXPECT_EQ(tank.get_text(game::store_key::kKvalita), "low");
  EXPECT_EQ(platform::read_file(folder / "tank.json.unreadable"), damaged);
  EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("efekty", "skore2", "skore3", "skore4")")));
  EXPECT_EQ(log.script_errors(), 0);
}

}  // namespace
}  // namespace drive
