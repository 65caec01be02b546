#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Stores : public testing::Test {
 protected:
  /// The store as the next run of the app finds it.
  Store& restart() { return storage.emplace(log, dir / "data").open("tank"); }

  std::vector<std::string> lines;
  Log log{[this](std::string_view line) { lines.emplace_back(line); }};
  test_support::TempDir dir;
  std::optional<Storage> storage;
};

TEST_F(Stores, KeepWhatWasFlushedAndNothingElse) {
  Store& store = restart();
  EXPECT_TRUE(store.empty());
  store.set_int("level", -7);
  store.set_flag("new", true);
  store.set_text("quality", "\"vysoká\"\n");
  EXPECT_TRUE(store.flush());
  storage->open("tank").set_int("late", 1);
  EXPECT_TRUE(store.has("late"));

  const Store& again = restart();
  EXPECT_EQ(again.get_int("level"), -7);
  EXPECT_EQ(again.get_flag("new"), true);
  EXPECT_EQ(again.get_text("quality"), "\"vysoká\"\n");
  EXPECT_EQ(again.get_int("quality"), std::nullopt);
  EXPECT_FALSE(again.has("late"));
  EXPECT_TRUE(lines.empty());
}

TEST_F(Stores, AFlushWithoutAChangeWritesNothing) {
  dir.write("data/tank.json", R"({"level":3})");
  Store& store = restart();
  store.set_int("level", 3);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_file(dir / "data/tank.json"), R"({"level":3})");
}

TEST_F(Stores, AKillInMidFlushLeavesTheOldData) {
  dir.write("data/tank.json", R"({"level":3})");
  Store& store = restart();
  store.set_int("level", 4);
  store.set_text("padding", std::string(10'000, 'x'));
  const auto die_while_writing = [&] {
    const rlimit small_files{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &small_files);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    store.flush();
  };
  EXPECT_EXIT(die_while_writing(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(restart().get_int("level"), 3);
}

TEST_F(Stores, AFailedFlushIsLoggedAndTheNextOneCatchesUp) {
  Store& store = restart();
  store.set_int("level", 4);
  const auto obstacle = dir.write("data", "a file where the folder belongs");
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(lines, Contains(HasSubstr("tank.json")));
  std::filesystem::remove(obstacle);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(restart().get_int("level"), 4);
}

TEST_F(Stores, EveryUnreadableFileIsKept) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"level": 3, "sco)", "tank.json.unreadable"},
      {"", "tank.json.unreadable-2"},
      {R"({"a": 1, "level": 99999999999})", "tank.json.unreadable-3"},
  };
  for (const auto& [content, kept_as] : cases) {
    dir.write("data/tank.json", content);
    Store& store = restart();
    EXPECT_TRUE(store.empty());
    store.set_int("level", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(read_file(dir / "data" / kept_as), content);
    EXPECT_THAT(lines, Contains(HasSubstr(kept_as)));
  }
}

TEST_F(Stores, NamesAndPathsCannotLeaveTheirFolder) {
  restart();
  for (const char* name : {"", "../tank", "/tmp/tank", "a/../../tank"}) {
    EXPECT_THROW(storage->open(name), Error) << name;
    EXPECT_THROW(path_within("data", name), Error) << name;
  }
  EXPECT_EQ(path_within("data", "a/../b/..c"), "data/b/..c");
}

TEST(Files, WritingMakesFoldersAndAFailureNamesTheFile) {
  const test_support::TempDir dir;
  write_file_atomically(dir / "log/day/log.txt", "one\n");
  EXPECT_EQ(read_file(dir / "log/day/log.txt"), "one\n");
  EXPECT_THAT([&] { read_file(dir / "log/day"); },
              testing::ThrowsMessage<Error>(HasSubstr("log/day")));
}

TEST(SettingsFile, ReadsKeyValueLinesAndNamesABadOne) {
  const test_support::TempDir dir;
  const Settings settings(dir.write("good.txt", "# hosts\r\n\r\n ads = h/?a=b \r\nempty=\n"));
  EXPECT_EQ(settings.get("ads"), "h/?a=b");
  EXPECT_EQ(settings.get("empty", "fallback"), "");
  EXPECT_EQ(Settings(dir / "absent.txt").get("ads", "fallback"), "fallback");
  EXPECT_THAT([&] { Settings(dir.write("bad.txt", "a=1\noops\n")); },
              testing::ThrowsMessage<Error>(HasSubstr("bad.txt:2")));
}

}  // namespace
}  // namespace platform
