#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Log, WritesControlsAndBrokenUtf8AsEscapesAndKeepsTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, 5200 \"quoted\"\t", "plain text, 5200 \"quoted\"\t"},
      {"a server's \\x0a and \\", "a server's \\\\x0a and \\\\"},
      {"统计 ünï €", "统计 ünï €"},
      {"1\r\nforged line", "1\\x0d\\x0aforged line"},
      {"\x1b[2J\x7f\0end"s, "\\x1b[2J\\x7f\\x00end"},
      {"C1 \xc2\x9b"
       "31m, then \xc2\xa0",
       "C1 \\u009b31m, then \xc2\xa0"},
      {"cut \xe2\x82", "cut \\xe2\\x82"},
      // Right-to-left override, line and paragraph separators, soft hyphen, zero width space,
      // byte order mark and a tag: each turns or hides what follows.
      {"\u202e\u2028\u2029\u00ad\u200b\ufeff\U000e0041.",
       "\\u202e\\u2028\\u2029\\u00ad\\u200b\\ufeff\\U000e0041."},
      {"\xff \xc0\xaf \xed\xa0\x80", "\\xff \\xc0\\xaf \\xed\\xa0\\x80"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(printable(text), shown) << shown;

  std::vector<std::string> lines;
  const Log log([&lines](std::string_view line) { lines.emplace_back(line); });
  log.write("a\nb");
  EXPECT_EQ(lines, std::vector<std::string>{"a\\x0ab"});
}

}  // namespace
}  // namespace platform
