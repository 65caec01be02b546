/*
 * Checks how a window size is read from text and how the window's placement is kept in a small
 * file of key=value lines. A bad size given as text throws, whereas a bad file never does: it
 * falls back to defaults and leaves a line in the log. The fixture gathers those lines, so the
 * tests can also tell that nothing was logged.
 */
#include "app/window_settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "platform/core/error.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using platform::Placement;
using platform::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

// Both limits count as valid: 200x120 is the smallest size and 16384x16384 the largest. 199, 119
// and 16385 each miss by one.
TEST(WindowSize, IsWidthByHeightWithinWhatAWindowCanBe) {
  EXPECT_EQ(read_window_size("1280x720"), (Vec2{1280, 720}));
  EXPECT_EQ(read_window_size("200X120"), (Vec2{200, 120}));
  EXPECT_EQ(read_window_size("16384x16384"), (Vec2{16384, 16384}));
  for (const char* bad : {"", "1280", "1280x", "x720", "1280x720x2", "1280 x 720", "-1280x720",
                          "199x480", "800x119", "16385x480", "1e3x720", "99999999999x720"}) {
    EXPECT_THAT([&] { read_window_size(bad); },
                testing::ThrowsMessage<platform::Error>(HasSubstr("such as 1280x720")))
        << bad;
  }
}

class WindowFile : public testing::Test {
 protected:
  Placement read() { return read_window_placement(folder / kWindowFile, log); }

  test_support::TempDir folder;
  std::vector<std::string> lines;
  platform::Log log{[this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(WindowFile, KeepsTheSizeAndFullScreenForTheNextStart) {
  // No file yet is an ordinary first start, so it must not log; the empty list at the end covers
  // this read too.
  EXPECT_EQ(read().size, std::nullopt);
  // The second placement has full screen off, so a value left over from the first write would
  // show.
  for (const Placement& left : {Placement{{Vec2{1440, 864}}, true}, Placement{{Vec2{640, 384}}}}) {
    write_window_placement(folder / kWindowFile, left);
    const Placement next = read();
    EXPECT_EQ(next.size, left.size);
    EXPECT_EQ(next.fullscreen, left.fullscreen);
  }
  EXPECT_THAT(lines, ElementsAre());
}

TEST_F(WindowFile, ABadValueCostsOnlyItselfAndIsLogged) {
  folder.write(kWindowFile, "size=12x34\nfullscreen=yes\n");
  Placement placement = read();
  EXPECT_EQ(placement.size, std::nullopt);
  EXPECT_TRUE(placement.fullscreen);
  folder.write(kWindowFile, "size=1024x600\nfullscreen=maybe\n");
  placement = read();
  EXPECT_EQ(placement.size, (Vec2{1024, 600}));
  EXPECT_FALSE(placement.fullscreen);
  // The lines of both reads add up here, one for each bad value.
  EXPECT_THAT(lines, ElementsAre(HasSubstr("size: \"12x34\" is no window size"),
                                 HasSubstr("fullscreen: \"maybe\" is neither yes nor no")));
}

TEST_F(WindowFile, AFileThatCantBeReadGivesAFirstStartAndALogLine) {
  // A line without "=" costs the whole file, even the good fullscreen=yes after it. Opening a
  // named pipe for plain reading would wait for a writer and hang the test.
  const std::function<void()> broken[] = {
      [&] { folder.write(kWindowFile, "size 1024x600\nfullscreen=yes\n"); },
      [&] { folder.write(kWindowFile, std::string(5000, '#')); },
      [&] { std::filesystem::create_directory(folder / kWindowFile); },
      [&] { ASSERT_EQ(::mkfifo((folder / kWindowFile).c_str(), 0600), 0); }};
  for (const auto& make : broken) {
    // Each case leaves something of another kind under the same name; remove_all takes files and
    // folders alike, and accepts that nothing is there.
    std::filesystem::remove_all(folder / kWindowFile);
    make();
    lines.clear();
    const Placement placement = read();
    EXPECT_EQ(placement.size, std::nullopt);
    EXPECT_FALSE(placement.fullscreen);
    EXPECT_THAT(lines, ElementsAre(HasSubstr(kWindowFile)));
  }
}

}  // namespace
}  // namespace app
