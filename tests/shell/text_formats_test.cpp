/*
 * Feeds short texts to the readers, tables and settings and compares the whole result. These tests
 * need no running shell: they build the objects directly, with a log that drops its lines where
 * one is asked for. Each input packs several edge cases into one string.
 */
#include "shell/util/properties.h"
#include "shell_test.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Value = TabTxtPaser::Value;

const platform::Log kQuiet([](std::string_view) {});

TEST(TextFormats, LinesKeepTheirEndsAndAreDecoded) {
  // `\r` and `\n` each end a line and stay attached to it, so `\r\n` gives two lines. The bytes C8
  // B7 are one character in GB2312, the stray FF becomes U+FFFD, and reading past the end gives an
  // empty string.
  Reader reader("a=1\r\n\xc8\xb7\xff", "gb2312");
  for (const auto line : {"a=1\r", "\n", "确\uFFFD", ""}) EXPECT_EQ(reader.readLine(), line);
  EXPECT_FALSE(reader.hasNextline());
}

TEST(TextFormats, PropertiesJoinFurtherPiecesWithBlanks) {
  Properties::Values known{{"url", ""}};
  // `url = x=y` is cut at each separator and its later pieces are joined with a blank: `x y`. The
  // comment and the key without a value are dropped, and the last `q` wins. `known` has its own
  // key filled in but gains no new one.
  EXPECT_EQ(Properties::readFile(Reader(" # a=b\nurl = x=y\nno value=\nq=1\nq=2"), "=", &known)
                .toString(),
            "q=2\nurl=x y\n");
  EXPECT_THAT(known, ElementsAre(Pair("url", "x y")));
  EXPECT_EQ(Properties(Reader("key  two  words"), " ").toString(), "key=two  words\n");
}

TEST(TextFormats, TablesReadNumbersAndDropStarredColumnsAndAnUnfinishedRow) {
  // `007` reads as 7 and `0x1F` as 31, an empty cell as 0, and the quoted `nan` stays text. The
  // starred column and the surplus cell vanish. The last row ends in `\r` without `\n`, so it
  // counts as unfinished.
  const auto items = TabTxtPaser::parse(
      "A\t*b\tC\r\n007\tx\t\"nan\"\textra\r\n\t\t0x1F\r\n1\t2\t3\r", "lower", kQuiet);
  EXPECT_THAT(items, ElementsAre(ElementsAre(Pair("a", Value(7.0)), Pair("c", Value("nan"))),
                                 ElementsAre(Pair("a", Value(0.0)), Pair("c", Value(31.0)))));
}

TEST(TextFormats, TheStringTableFallsBackOnChinese) {
  Locale locale(kQuiet, "zh-CN");
  // Without a table the text comes back between asterisks.
  EXPECT_EQ(locale.i18n("确定"), "**确定**");
  // The table has no column for `zh-TW`. The EN cell is used where it is filled, otherwise the
  // Chinese key itself.
  locale.initialize("ZH-CN\tEN\r\n确定\t\r\n取消\tCancel\r\n", "zh-TW");
  EXPECT_EQ(locale.i18n("确定"), "确定");
  EXPECT_EQ(locale.i18n("取消"), "Cancel");
}

TEST(Configuration, SurvivesItsTextFormAndOnlySomeSettingsOutliveAMissingKey) {
  GameInfo changed{.version = "9", .AD_ID = "id", .adPosition = "BOTTOM-LEFT"};
  changed.setGameName("english: Fox:x\r cn :狐");
  GameInfo info;
  info.unserialize(changed.serialize());
  EXPECT_EQ(info.serialize(), changed.serialize());
  // Language names are brought to their codes, what follows a second colon is dropped, and `cn`
  // fills both Chinese entries.
  EXPECT_EQ(info.getGameName(), "en:Fox\rzh-CN:狐\rzh-TW:狐");
  // An empty text clears the version but leaves the advert's position as it was.
  info.unserialize("");
  EXPECT_EQ(std::tuple(info.version, info.bannerV(), info.bannerH()),
            std::tuple("", "BOTTOM", "LEFT"));
}

TEST(Configuration, TheDesignSizeGrowsToTheScreensShape) {
  // One side grows until the shape matches, and fractions are cut off: 1280 × 1280 / 720 gives
  // 2275, and 768 × 1280 / 720 gives 1365.
  const std::tuple<platform::Vec2, int, int> cases[] = {
      {{1280, 720}, 2275, 1280}, {{720, 1280}, 768, 1365}, {{480, 800}, 768, 1280}};
  for (const auto& [size, width, height] : cases) {
    platform::Log log;
    const auto stage = std::make_shared<platform::Stage>(log);
    stage->set_window_size(size);
    Screen screen;
    screen.initialize(*stage);
    // A second call must not grow the size again.
    screen.initialize(*stage);
    EXPECT_EQ(std::pair(screen.designW, screen.designH), std::pair(width, height));
    EXPECT_NEAR(screen.n2aScaleFactor, 1, 0.001);
  }
}

TEST(Configuration, TheLogsMirrorKeepsItsLast399Lines) {
  const test_support::TempDir folder;
  LogImpl log(kQuiet, folder.path(), false);
  const auto field = std::make_shared<platform::TextField>();
  log.setGUIOutput(field);
  for (int line = 1; line <= 500; ++line) log.log(std::to_string(line));
  // Of 500 lines the last 399 remain, so the first one kept is 500 - 399 + 1 = 102.
  EXPECT_TRUE(field->text().starts_with("102\r"));
}

}  // namespace
}  // namespace shell
