// Damaged input for everything that parses what comes from outside. It finds most under the
// sanitizers; TUNDRAFOX_FUZZ_ROUNDS makes it run for longer.

#include <cstdlib>

#include "platform/storage/files.h"
#include "shell/promotion/cross_promotion_config.h"
#include "shell/templates/game_config.h"
#include "shell/util/properties.h"
#include "shell_test.h"

namespace shell {
namespace {

using namespace std::string_literals;

// Feeds damaged copies of a valid sample to a parser. Each round damages the original sample
// afresh, so changes do not pile up and most of the format stays intact enough to get past the
// parser's first checks. Any exception but platform::Error leaves the loop and fails the test.
class Fuzz : public ShellTest {
 protected:
  /// `parse` may refuse its input with an Error, and nothing else.
  void fuzz(const std::string& sample, const std::function<void(const std::string&)>& parse) {
    const char* rounds = std::getenv("TUNDRAFOX_FUZZ_ROUNDS");
    // Unset means 200 rounds; text that is not a number reads as 0, and then nothing is run.
    for (int round = rounds ? std::atoi(rounds) : 200; round > 0; --round) {
      try {
        parse(damaged(sample));
      } catch (const platform::Error&) {
        continue;
      }
      logged.clear();
    }
  }

  void load_as(const ResKind& kind, const std::string& bytes) {
    const Res::Ptr res = kind("reply");
    res->complete(bytes);
    // The frame runs within the caller's try block, so an Error from work put off until then is
    // handled like one from parsing.
    runtime->simulate_frames(1);
  }

 private:
  std::string damaged(std::string bytes) {
    // The `s` suffix keeps the zero byte, which would otherwise end the literal and leave it
    // empty. Other tokens aim at limits: 1e999 is too large for a double, -2147483649 is one below
    // the least 32-bit integer, and 5000 open brackets strain a parser that recurses.
    const std::string tokens[] = {"\0"s,
                                  "\xff\xff\xff\xff",
                                  "\"",
                                  "1e999",
                                  "-2147483649",
                                  "null",
                                  "\r\n",
                                  "\t",
                                  ",",
                                  "=",
                                  "0x",
                                  "{}",
                                  std::string(5000, '[')};
    // Counting down to zero inclusive makes one to four changes.
    for (int change = random_.below(4); change >= 0; --change) {
      // The extra one allows a position at the very end, where the change appends, and keeps the
      // bound above zero once all bytes are gone.
      const std::size_t at = random_.below(static_cast<int>(bytes.size()) + 1);
      // The choices are to delete, to put in a token, to repeat up to nine bytes from earlier on,
      // or to put in a random byte. `at / 2` cannot pass the end, so substr does not throw.
      const std::string replacements[] = {"", tokens[random_.below(std::size(tokens))],
                                          bytes.substr(at / 2, 9),
                                          std::string(1, static_cast<char>(random_.below(256)))};
      bytes.replace(at, random_.below(4), replacements[random_.below(4)]);
    }
    return bytes;
  }

  // The fixed seed gives each test the same sequence on every run, so a failure can be repeated.
  platform::Random random_{7};
};

TEST_F(Fuzz, SocketFrames) {
  fuzz(make_frame(1, utf_string("photo")) + make_frame(2, "body") + make_frame(1, utf_string("x")),
       [](const std::string& bytes) { FrameReader().read(bytes); });
}

TEST_F(Fuzz, TextReaders) {
  fuzz("zh-cn\ten\r\n确定\t1.5e3\r\nclasses = a=b,c\r\n# x\r\nen:name\r",
       [this](const std::string& bytes) {
         // All readers share one sample that mixes their formats and line endings. An Error from
         // one skips those below it for that round.
         Locale locale(log, "en");
         locale.initialize(bytes);
         locale.get("确定");
         Properties(Reader(bytes, "gb18030"), " ").toString();
         GameInfo info;
         info.unserialize(bytes);
         info.setGameName(bytes);
         GameConfig::paths_in(bytes);
         CodeDomain({}).load(bytes);
       });
}

TEST_F(Fuzz, Replies) {
  boot();
  ResManager& resources = services().resources;
  fuzz(
      R"({"errorCode": 0, "result": [{"adtype": "ADMOB", "bannerPercent": "2", "interstitialPercent": 50}]})",
      [&](const std::string& bytes) { load_as(resources.kind<AdConfig>(), bytes); });
  // No damage makes a web address of this atlas, so nothing is fetched.
  fuzz(R"({"errorCode": "0", "result": "atlas,one,two"})", [&](const std::string& bytes) {
    load_as(resources.kind<CPConfigNative>(&resources), bytes);
  });
}

TEST_F(Fuzz, Pictures) {
  for (const auto file : {"tests/shell/samples/ramp.png", "tests/shell/samples/ramp.gif",
                          "tests/shell/samples/ramp.jpg"}) {
    const std::string sample = platform::read_file(file);
    // The undamaged sample has to decode first, or the rounds might only exercise refusals.
    EXPECT_EQ(platform::Picture::decode(sample).width, 9) << file;
    fuzz(sample, [](const std::string& bytes) { platform::Picture::decode(bytes); });
  }
}

TEST_F(Fuzz, TheStore) {
  fuzz(R"({"levelik": 3, "kvalita": "high", "newUser": true})", [this](const std::string& bytes) {
    // A new directory each round keeps one round's file from the next. Declared before the store,
    // it also outlives it.
    const test_support::TempDir data;
    data.write("tank.json", bytes);
    platform::Store store(log, data.path() / "tank.json");
    store.get_int("levelik");
  });
}

}  // namespace
}  // namespace shell
