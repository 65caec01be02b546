#include "platform/storage/storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <functional>

#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Stores : public testing::Test {
 protected:
  /// The store as the next run of the app finds it.
  Store& restart(Store::Keys keys = {}) {
    return storage.emplace(log, dir / "data").open("tank", std::move(keys));
  }
  std::string saved() const { return read_file(dir / "data/tank.json"); }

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
  EXPECT_EQ(saved(), R"({"level":3})");
}

TEST_F(Stores, AKillInMidFlushLeavesTheOldDataAndTheNextStartClearsTheDraft) {
  dir.write("data/tank.json", R"({"level":3})");
  Store& store = restart();
  store.set_int("level", 4);
  store.set_text("padding", std::string(Store::kLongestText, 'x'));
  const auto die_while_writing = [&] {
    const rlimit small_files{500, 500};
    setrlimit(RLIMIT_FSIZE, &small_files);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    store.flush();
  };
  EXPECT_EXIT(die_while_writing(), testing::KilledBySignal(SIGKILL), "");
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "data")) {
      names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
  };
  ASSERT_EQ(files().size(), 3) << "the lock, the save and one draft";

  // Another program's, though they look alike.
  const std::vector<std::string> others = {"notes.tmp", "tank.json.12a.tmp", "tank.json.123.tmp"};
  for (const std::string& other : others) dir.write("data/" + other, "");
  EXPECT_EQ(restart().get_int("level"), 3);
  std::vector<std::string> left = {".lock", "tank.json"};
  left.insert(left.end(), others.begin(), others.end());
  std::ranges::sort(left);
  EXPECT_EQ(files(), left);
}

TEST_F(Stores, AFailedFlushIsReportedAndTriedAgainAtTheNextAndAtTheEnd) {
  std::vector<std::string> reports;
  log.report_errors_to([&](std::string_view line) { reports.emplace_back(line); });
  Store& store = restart();
  const fs::path draft = draft_of(dir / "data/tank.json");
  for (const int level : {4, 5}) {
    store.set_int("level", level);
    fs::create_directory(draft);
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(reports, Contains(HasSubstr("tank.json")));
    fs::remove(draft);
    if (level == 4) {
      EXPECT_TRUE(store.flush());
    }
  }
  EXPECT_EQ(restart().get_int("level"), 5);
  EXPECT_EQ(log.script_errors(), 0);
}

TEST_F(Stores, WhatAFlushWritesCanAlwaysBeReadBack) {
  // Just small enough, but not once it is laid out for reading.
  std::string content = "{";
  constexpr std::size_t kKeys = Store::kMostKeys - 1;
  for (std::size_t key = 0; key < kKeys; ++key) {
    content += fmt::format(R"({}"k{}":"{}")", key ? "," : "", key, std::string(244, 'x'));
  }
  ASSERT_LT(content.size() + 20, Store::kLargestFile);
  ASSERT_GT(content.size() + kKeys * 4, Store::kLargestFile);
  dir.write("data/tank.json", content + "}");
  Store& store = restart();
  store.set_int("level", 2);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(restart().get_text("k4094"), std::string(244, 'x'));

  const std::pair<std::function<void(Store&)>, const char*> unreadable[] = {
      {[](Store& store) {
         for (std::size_t key = 0; key <= Store::kMostKeys; ++key)
           store.set_int(fmt::format("n{}", key), 1);
       },
       "hold more than the 4096 keys"},
      {[](Store& store) { store.set_text("k0", std::string(Store::kLargestFile, 'x')); },
       "be above the"},
  };
  for (const auto& [change, cause] : unreadable) {
    change(restart());
    EXPECT_FALSE(storage->open("tank").flush());
    EXPECT_THAT(lines.back(), HasSubstr(fmt::format("not saved: it would {}", cause)));
    EXPECT_EQ(restart().get_int("level"), 2);
  }
}

TEST_F(Stores, AFileThatIsNoSaveIsSetAsideWhole) {
  std::string many_keys = "{";
  for (std::size_t key = 0; key <= Store::kMostKeys; ++key) {
    many_keys += fmt::format(R"({}"{}":1)", key ? "," : "", key);
  }
  many_keys += "}";
  const std::pair<const char*, const char*> cases[] = {
      {R"({"level": 3, "sco)", "tank.json.unreadable"},
      {"", "tank.json.unreadable-2"},
      {"[1, 2]", "tank.json.unreadable-3"},
      {many_keys.c_str(), "tank.json.unreadable-4"},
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

// Each of these hung the start or ate the memory; the start must come back, leaving it aside.
TEST_F(Stores, WhatIsNoPlainFileOfASaneSizeIsSetAsideWithoutBeingRead) {
  const auto make_pipe = [&] { ::mkfifo((dir / "data/tank.json").c_str(), 0600); };
  const auto link_to_zero = [&] { fs::create_symlink("/dev/zero", dir / "data/tank.json"); };
  const auto make_folder = [&] { fs::create_directory(dir / "data/tank.json"); };
  const auto make_huge = [&] {
    dir.write("data/tank.json", R"({"a": ")" + std::string(Store::kLargestFile, 'x') + R"("})");
  };
  const std::tuple<std::function<void()>, fs::file_type, const char*> cases[] = {
      {make_pipe, fs::file_type::fifo, "tank.json.unreadable"},
      {link_to_zero, fs::file_type::symlink, "tank.json.unreadable-2"},
      {make_folder, fs::file_type::directory, "tank.json.unreadable-3"},
      {make_huge, fs::file_type::regular, "tank.json.unreadable-4"},
  };
  fs::create_directories(dir / "data");
  for (const auto& [make, type, kept_as] : cases) {
    storage.reset();
    make();
    // A copy of this process, so that a hang ends in the alarm.
    const auto start_in_time = [&] {
      alarm(10);
      std::_Exit(restart().empty() ? 0 : 1);
    };
    ASSERT_EXIT(start_in_time(), testing::ExitedWithCode(0), "") << kept_as;
    EXPECT_EQ(fs::symlink_status(dir / "data" / kept_as).type(), type);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "data/tank.json")));
    EXPECT_TRUE(restart().empty());
  }
}

TEST_F(Stores, AKeyThatHoldsWhatAStoreCannotGetsItsDefaultAndTheRestStay) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string content = R"({"\u001b[2J": null, "levelik": 7, "hviezdy1": 3, "kvalita": "low",
      "newUser": false, "big": 2147483647, "low": -2147483648, "null": null, "real": 5200.0, "over": 3000000000,
      "under": -2147483649, "array": [1], "object": {"a": 1}, "deep": )" +
                              deep + R"(, "long": ")" + std::string(Store::kLongestText + 1, 'x') +
                              R"(", ")" + std::string(Store::kLongestKey + 1, 'k') + R"(": 1})";
  dir.write("data/tank.json", content);
  Store& store = restart();
  EXPECT_EQ(store.get_int("levelik"), 7);
  EXPECT_EQ(store.get_int("hviezdy1"), 3);
  EXPECT_EQ(store.get_text("kvalita"), "low");
  EXPECT_EQ(store.get_flag("newUser"), false);
  EXPECT_EQ(store.get_int("big"), INT_MAX);
  EXPECT_EQ(store.get_int("low"), INT_MIN);
  for (const char* left_out :
       {"null", "real", "over", "under", "array", "object", "deep", "long"}) {
    EXPECT_FALSE(store.has(left_out)) << left_out;
  }
  ASSERT_EQ(lines.size(), 1);
  EXPECT_THAT(lines[0], HasSubstr(R"("\x1b[2J")"));
  EXPECT_THAT(lines[0], HasSubstr("and 5 more"));
  EXPECT_THAT(lines[0], HasSubstr("tank.json.unreadable"));
  EXPECT_EQ(read_file(dir / "data/tank.json.unreadable"), content);

  store.set_int("skore1", 0);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(restart().get_int("levelik"), 7);
  EXPECT_EQ(read_file(dir / "data/tank.json.unreadable"), content);
}

// A strict reader refuses the whole file for any of these.
TEST_F(Stores, AValueThatCannotBeReadCostsOnlyItsKey) {
  const std::pair<std::string, const char*> cases[] = {
      {R"("skore7": 1e400)", "which held no integer"},
      {"\"skore7\": \"\xc3(\"", "could not be read (broken UTF-8)"},
      {R"("skore7": "\ud800")", "could not be read (a lone surrogate)"},
      {"\"skore7\": \"a\0b\""s, "could not be read (a raw control character)"},
      {"\"skore\xff\": 7", "could not be read (broken UTF-8)"},
  };
  for (const auto& [member, cause] : cases) {
    const std::string content =
        R"({"levelik": 7, )" + member + R"(, "kvalita": "v\u00e9ka", "newUser": true})";
    fs::remove_all(dir / "data");
    dir.write("data/tank.json", content);
    lines.clear();
    Store& store = restart();
    EXPECT_EQ(store.get_int("levelik"), 7) << member;
    EXPECT_EQ(store.get_text("kvalita"), "véka") << member;
    EXPECT_EQ(store.get_flag("newUser"), true) << member;
    EXPECT_FALSE(store.has("skore7")) << member;
    ASSERT_EQ(lines.size(), 1) << member;
    EXPECT_THAT(lines[0],
                AllOf(HasSubstr(R"("skore)"), HasSubstr(cause), HasSubstr(".unreadable")));
    store.set_int("skore1", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(restart().get_int("levelik"), 7) << member;
    EXPECT_EQ(read_file(dir / "data/tank.json.unreadable"), content) << member;
  }
}

TEST_F(Stores, AKeyNamedTwiceKeepsTheHigherProgressAndTheLaterSettingAndTheFileAside) {
  const std::string content = R"({"skore7": 777, "hudba": 1, "skore7": 5, "hudba": 0, "skore8": 3,
      "skore8": "x", "skore9": "x", "skore9": 4, "skore9": 2})";
  dir.write("data/tank.json", content);
  const auto progress = [](std::string_view key) { return key.starts_with("skore"); };
  Store& store = restart({.progress = progress});
  EXPECT_EQ(store.get_int("skore7"), 777);
  EXPECT_EQ(store.get_int("hudba"), 0);
  EXPECT_EQ(store.get_int("skore8"), 3);
  EXPECT_EQ(store.get_int("skore9"), 4);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_THAT(lines[0], AllOf(HasSubstr(R"("skore7", "hudba", "skore8", "skore9" stood twice)"),
                              HasSubstr(".unreadable")));
  EXPECT_EQ(read_file(dir / "data/tank.json.unreadable"), content);
  EXPECT_EQ(restart().get_int("skore7"), 5) << "without a word of progress, the later";
}

// Without that, once the owner added a key of its own, every save failed.
TEST_F(Stores, AFullSaveMakesRoomForItsOwnersKeysAndKeepsTheFileAside) {
  std::string content = R"({"level": 3)";
  for (std::size_t key = 1; key < Store::kMostKeys; ++key) {
    content += fmt::format(R"(, "x{:04}": {})", key, key);
  }
  content += "}";
  dir.write("data/tank.json", content);
  const Store::Keys keys{.known = [](std::string_view key) { return key.starts_with("level"); }};
  Store& store = restart(keys);
  store.set_int("level", 4);
  store.set_int("level2", 1);
  store.set_int("late", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_THAT(lines,
              ElementsAre(AllOf(HasSubstr(R"(left out "x4095", "x4094", which it does not know)"),
                                HasSubstr(".unreadable"))));
  EXPECT_EQ(read_file(dir / "data/tank.json.unreadable"), content);

  // What this store wrote goes aside too, before it drops more.
  const std::string written = saved();
  store.set_int("later", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_file(dir / "data/tank.json.unreadable-2"), written);
  const Store& again = restart(keys);
  for (const char* key : {"level2", "late", "later", "x0001", "x4092"})
    EXPECT_TRUE(again.has(key)) << key;
  EXPECT_EQ(again.get_int("level"), 4);
  EXPECT_FALSE(again.has("x4093"));
}

// A save just under the size limit, its texts long: the owner's own keys must still fit.
TEST_F(Stores, ASaveNearlyAsLargeAsItMayBeMakesRoomForItsOwnersKeys) {
  const std::string text(Store::kLongestText, 't');
  std::string content = R"({"level": 3)";
  for (int key = 0; content.size() + text.size() + 20 < Store::kLargestFile; ++key) {
    content += fmt::format(R"(,"x{:04}":"{}")", key, text);
  }
  content += "}";
  dir.write("data/tank.json", content);
  const Store::Keys keys{.known = [](std::string_view key) { return key.starts_with("level"); }};
  Store& store = restart(keys);
  ASSERT_TRUE(store.has("x0000"));
  store.set_int("level", 123456789);
  store.set_text("level_name", text);
  EXPECT_TRUE(store.flush());
  EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("which it does not know, to keep within the"),
                                       HasSubstr(".unreadable"))));
  EXPECT_EQ(read_file(dir / "data/tank.json.unreadable"), content);
  EXPECT_LE(saved().size(), Store::kLargestFile);
  const Store& again = restart(keys);
  EXPECT_EQ(again.get_int("level"), 123456789);
  EXPECT_EQ(again.get_text("level_name"), text);
  EXPECT_TRUE(again.has("x0000"));
}

// Damage to one value, made of hostile pieces, never costs another key or the file as it was.
TEST_F(Stores, GeneratedDamageToOneValueLosesNoOtherKey) {
  struct Member {
    std::string key, json;
    std::function<bool(const Store&)> kept;
  };
  const Member members[] = {
      {"levelik", "7", [](const Store& store) { return store.get_int("levelik") == 7; }},
      {"kvalita", R"("v\u00e9ka")",
       [](const Store& store) { return store.get_text("kvalita") == "véka"; }},
      {"newUser", "false", [](const Store& store) { return store.get_flag("newUser") == false; }},
      {"deep", R"([{"a": "]"}])", [](const Store& store) { return !store.has("deep"); }},
      {"skore2", "-1", [](const Store& store) { return store.get_int("skore2") == -1; }},
  };
  // Those in quotes only: outside a text they would break the object itself.
  const std::string quoted_only[] = {"\\\"", "\n", " "};
  const std::string pieces[] = {
      "\0"s,   "\xff", "\xc3", "\xed\xa0\x80", "\\ud800", "\\udc00", "\\u00", "\\q", "\x01",
      "1e400", "01",   "é",    "\xe2\x80\xae", "x",       "-",       "true"};
  Random random(14);
  for (int round = 0; round < 300; ++round) {
    const bool quoted = random.below(2);
    std::string value;
    for (int piece = random.below(4); piece >= 0; --piece) {
      value += quoted && !random.below(5) ? quoted_only[random.below(std::size(quoted_only))]
                                          : pieces[random.below(std::size(pieces))];
    }
    if (quoted) value = '"' + value + '"';
    const auto broken = static_cast<std::size_t>(random.below(std::size(members)));
    std::string content = "{";
    for (std::size_t at = 0; at < std::size(members); ++at) {
      content += fmt::format(R"({}"{}": {})", at ? ", " : "", members[at].key,
                             at == broken ? value : members[at].json);
    }
    content += "}";
    fs::remove_all(dir / "data");
    lines.clear();
    const Store store(log, dir.write("data/tank.json", content));
    for (std::size_t at = 0; at < std::size(members); ++at) {
      EXPECT_TRUE(at == broken || members[at].kept(store)) << content << ": " << members[at].key;
    }
    const fs::path aside = dir / "data/tank.json.unreadable";
    EXPECT_EQ(fs::exists(aside), !lines.empty()) << content;
    if (fs::exists(aside)) {
      EXPECT_EQ(read_file(aside), content);
    }
  }
}

TEST_F(Stores, AValueOfTheWrongTypeIsCopiedAsideBeforeItIsReplaced) {
  const std::string content = R"({"levelik": "7", "skore1": 5})";
  dir.write("data/tank.json", content);
  Store& store = restart();
  EXPECT_EQ(store.get_int("levelik"), std::nullopt);
  store.set_int("levelik", 1);
  store.set_int("skore1", 6);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(read_file(dir / "data/tank.json.unreadable"), content);
  EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr(R"("levelik")"), HasSubstr(".unreadable"))));
  store.set_text("levelik", "again");
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(fs::exists(dir / "data/tank.json.unreadable-2"));
}

TEST_F(Stores, AFileThisProcessMayNotReadIsReportedAndNeverWrittenOver) {
  const fs::path file = dir.write("data/tank.json", R"({"levelik": 9})");
  std::vector<std::string> reports;
  log.report_errors_to([&](std::string_view line) { reports.emplace_back(line); });
  const auto as_a_stranger = [&] {
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(dir / "data", fs::perms::all);
    fs::permissions(file, fs::perms::none);
    // The superuser reads anything.
    if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(2);
    Store& store = restart();
    const bool empty = store.empty();
    store.set_int("levelik", 1);
    const bool refused = empty && !store.flush();
    std::fprintf(stderr, "%s\n", reports.empty() ? "" : reports[0].c_str());
    std::_Exit(refused && !reports.empty() ? 0 : 1);
  };
  EXPECT_EXIT(as_a_stranger(), testing::ExitedWithCode(0),
              "cannot read .*tank.json.*left as it is");
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(restart().get_int("levelik"), 9);
  EXPECT_FALSE(fs::exists(dir / "data/tank.json.unreadable"));
}

// A second copy of the app would write its old progress over the first one's.
TEST_F(Stores, ASecondCopyOnOneFolderIsRefusedUntilTheFirstHasEndedEvenByAKill) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t first = ::fork();
  if (first == 0) {
    Store& store = restart();
    store.set_int("levelik", 9);
    store.flush();
    dir.write(draft_of("data/tank.json").string(), "draft");
    (void)!::write(ready[1], "!", 1);
    ::pause();
    std::_Exit(0);
  }
  char signal = 0;
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  EXPECT_THAT([&] { restart(); },
              testing::ThrowsMessage<Error>(AllOf(HasSubstr((dir / "data").string()),
                                                  HasSubstr(std::to_string(first)),
                                                  HasSubstr("in use by another copy"))));
  const fs::path draft = dir / fmt::format("data/tank.json.{}.tundrafox-draft", first);
  EXPECT_TRUE(fs::exists(draft)) << "a refused copy touches nothing";

  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  EXPECT_EQ(restart().get_int("levelik"), 9);
  EXPECT_FALSE(fs::exists(draft));
  EXPECT_THROW(Storage(log, dir / "data"), Error);
}

// Nothing can be saved there either, so the game runs on: it says why, and keeps the file.
TEST_F(Stores, AFolderThatMayNotBeWrittenIsReadAndLeftAsItWas) {
  const fs::path file = dir.write("data/tank.json", R"({"levelik": 9})");
  std::vector<std::string> reports;
  log.report_errors_to([&](std::string_view line) { reports.emplace_back(line); });
  constexpr fs::perms read_only = fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;
  const auto as_a_stranger = [&] {
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(dir / "data", read_only);
    fs::permissions(file, fs::perms::all);
    if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(2);
    Store& store = restart();
    const bool read = store.get_int("levelik") == 9;
    store.set_int("levelik", 10);
    const bool refused = !store.flush();
    for (const std::string& report : reports) std::fprintf(stderr, "%s\n", report.c_str());
    std::_Exit(read && refused ? 0 : 1);
  };
  EXPECT_EXIT(as_a_stranger(), testing::ExitedWithCode(0),
              "cannot lock .*data/.lock: Permission denied");
  fs::permissions(dir / "data", fs::perms::owner_all);
  EXPECT_EQ(saved(), R"({"levelik": 9})");
}

// Without its lock a copy could not keep a second one out, so it does not run on without it.
TEST_F(Stores, ALockFileThatIsNoPlainFileStopsTheStartAndTouchesNothing) {
  dir.write("data/tank.json", R"({"levelik": 9})");
  dir.write("elsewhere", "");
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"a link", [&](const fs::path& lock) { fs::create_symlink(dir / "elsewhere", lock); }},
  };
  for (const auto& [what, make] : cases) {
    const fs::path lock = dir / "data/.lock";
    fs::remove_all(lock);
    make(lock);
    EXPECT_THAT([&] { restart(); },
                testing::ThrowsMessage<Error>(HasSubstr(".lock is no plain file")))
        << what;
    EXPECT_EQ(saved(), R"({"levelik": 9})") << what;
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
