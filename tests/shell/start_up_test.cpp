/*
 * Runs the shell from its first frame and checks the intro, the preloading, the statistics, the
 * log and the quit alert. Most tests write files or server replies first and then `boot`, often
 * several times over the same data folder. What they compare is mainly the lines in `logged`, the
 * stored counts and the exit code.
 */
#include "platform/storage/files.h"
#include "shell_test.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Pair;
using StartUp = ShellTest;

TEST_F(StartUp, TheIntroGivesWayToTheGameWithinTwoSecondsAndNothingIsSent) {
  start();
  runtime->stage->set_window_size({1000, 600});
  frames(20);
  ASSERT_TRUE(on_stage("videoContainer"));
  // Agrees with an intro of 800 by 480 centred in the window: (1000 - 800) / 2 = 100 and (600 -
  // 480) / 2 = 60.
  EXPECT_EQ(on_stage("videoContainer")->position(), (platform::Vec2{100, 60}));
  EXPECT_FALSE(game);
  // Together with the 20 frames above this makes 48, two seconds at 24 frames a second.
  frames(28);
  EXPECT_FALSE(on_stage("videoContainer"));
  EXPECT_TRUE(game && game->on_stage());
  EXPECT_EQ(runtime->stage->scale_mode, platform::ScaleMode::kExactFit);
  EXPECT_EQ(count_logged("url request: http"), 0);

  services().context.trace2("a 1");
  EXPECT_EQ(platform::read_file(folder.path() / "data/log" / platform::today() / "lumo-log.txt"),
            "what is the problem?\ra 1\r");
}

TEST_F(StartUp, PreloadsInOrderAndGoesOnPastWhatFails) {
  // The list mixes all three line ends, a comment behind blanks, blanks round a comma and empty
  // entries. Names are split at commas and trimmed, and empty ones are dropped.
  write("res.txt", "  # comment\r\na.txt , missing.txt,,\n\r\nbad.png\r../outside\rb.txt");
  for (const auto name : {"a.txt", "b.txt", "bad.png"}) write(name, "x");
  boot();
  EXPECT_TRUE(game);
  // Only the request lines are left, so the comparison covers their order and shows that nothing
  // else was asked for.
  std::erase_if(logged, [](const auto& line) { return !line.starts_with("url request"); });
  EXPECT_THAT(logged, ElementsAre("url request: frame02.swf", "url request: res.txt",
                                  "url request: a.txt", "url request: missing.txt",
                                  "url request: bad.png", "url request: ../outside",
                                  "url request: b.txt", "url request: strings.txt"));
  EXPECT_TRUE(services().resources.getRes("b.txt"));
  // One letter is no picture, so the file is requested but not kept, and the start goes on to
  // `b.txt`.
  EXPECT_FALSE(services().resources.getRes("bad.png"));
}

TEST_F(StartUp, AModuleThatCannotLoadEndsTheProgram) {
  // In turn: text that is no module, a class that does not exist, and a known name that still does
  // not serve as the game's module.
  for (const auto module : {"rubbish", "classes=unknown", "classes=GameRoot"}) {
    write("frame02.swf", module);
    // `logged` outlives a restart, and the count below is meant for one module.
    logged.clear();
    boot();
    EXPECT_EQ(runtime->lifecycle.exit_code, 1) << module;
    EXPECT_EQ(count_logged("cannot start"), 1) << module;
  }
}

TEST_F(StartUp, StatisticsCountTheStartsThatTheServerHasNotAcknowledged) {
  serve({"statistics_server"});
  // Three starts on one data folder. `<html>` does not count as an acknowledgement, so the second
  // start reports 2; `1` does, so the third begins again at 1.
  for (const auto reply : {"<html>", "1", "0"}) {
    server.reply("/ad/analysis.php", reply);
    boot();
  }
  const auto sent = server.requests();
  ASSERT_EQ(sent.size(), 3);
  EXPECT_THAT(sent[0].fields, ElementsAre(Pair("appID", "128"), Pair("cachePlayTimes", "1"),
                                          Pair("newUser", "true")));
  EXPECT_THAT(sent[1].fields, ElementsAre(Pair("appID", "128"), Pair("cachePlayTimes", "2"),
                                          Pair("newUser", "false")));
  EXPECT_EQ(sent[2].fields.at("cachePlayTimes"), "1");
  // The total number of starts is kept apart from the unacknowledged ones and is not reset.
  EXPECT_EQ(runtime->storage.open("com.lumo128.analysis128").get_int("playTimes"), 3);

  // Another language leads to another store, whose count begins at 1.
  language = "zh-CN";
  boot();
  EXPECT_EQ(runtime->storage.open("com.ostra.345.analysis345").get_int("playTimes"), 1);
}

TEST_F(StartUp, AReplyCannotForgeLogLines) {
  serve({"statistics_server"});
  const std::string reply = "0\r\n[GA]:forged \x1b[2J ü";
  server.reply("/ad/analysis.php", reply);
  boot();
  // Control characters are written out as hexadecimal escapes, while `ü` and the Chinese text pass
  // unchanged.
  EXPECT_EQ(count_logged("统计发送成功：0\\x0d\\x0a[GA]:forged \\x1b[2J ü"), 1);
  EXPECT_TRUE(std::ranges::none_of(logged, [](const auto& line) {
    return line.starts_with("[GA]:forged") || line.find('\x1b') != std::string::npos;
  }));

  services().context.trace2(reply);
  const std::string file =
      platform::read_file(folder.path() / "data/log" / platform::today() / "lumo-log.txt");
  // Lines in this file end in a bare `\r`, so an unescaped one within a message would begin a new
  // line.
  EXPECT_TRUE(file.ends_with("\r0\\x0d\\x0a[GA]:forged \\x1b[2J ü\r")) << file;
}

TEST_F(StartUp, TheBackKeyAsksInThePlayersLanguageAndOnlyItsFirstButtonQuits) {
  // German gets the English question, Chinese its own.
  const std::pair<std::string, std::string> cases[] = {{"de", "Do you really want to quit?"},
                                                       {"zh-CN", "确认要退出游戏么？"}};
  for (const auto& [code, message] : cases) {
    language = code;
    boot();
    const auto ask = [this] {
      EXPECT_FALSE(runtime->input.key_down(platform::kBackKey));
      return runtime->stage->children().back();
    };
    const auto alert = ask();
    EXPECT_EQ(alert->get_text("message").text(), message);
    // The stage stands still under the alert. The second button sets it going again, and only the
    // first sets an exit code.
    EXPECT_FALSE(runtime->stage->frames_run());
    tap(alert->get("button1"));
    EXPECT_TRUE(runtime->stage->frames_run());
    EXPECT_FALSE(runtime->lifecycle.exit_code);
    tap(ask()->get("button0"));
    EXPECT_EQ(runtime->lifecycle.exit_code, 0);
  }
}

TEST_F(StartUp, TheAppStaysInactiveUnderAnAlertWhateverTheWindowDoes) {
  boot();
  SystemUtil& system = services().context.system;
  runtime->input.key_down(platform::kBackKey);
  // The window loses and regains the focus while the alert is open. If that alone made the app
  // active, the function below would run too early.
  for (const bool focused : {false, true}) runtime->input.set_active(focused);
  bool ran = false;
  system.executeWhenApplicationIsActive([&ran] { ran = true; });
  EXPECT_FALSE(ran);
  // A second press closes the alert, and the waiting function runs within that call, without a
  // frame.
  runtime->input.key_down(platform::kBackKey);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace shell
