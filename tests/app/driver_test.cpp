/*
 * Runs the whole app by text commands that step frames and work the keys, mouse and fingers, and
 * checks the JSON answers beside the live game objects. Each test has its own app and a fresh data
 * folder. Servers and settings are put in place before the first frames are asked for, so that the
 * app's requests meet them.
 */
#include "drive/driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace drive {
namespace {

using nlohmann::json;
using platform::Key;

class WholeApp : public testing::Test {
 protected:
  // The language chooses servers and advert networks.
  static void SetUpTestSuite() { setenv("LC_ALL", "C", 1); }
  // Runs after each test's body, while log and driver still exist, so a script error fails a test
  // whose own checks pass.
  ~WholeApp() override { EXPECT_EQ(log.script_errors(), 0); }

  json ask(const std::string& command) { return json::parse(driver.answer(command)); }
  platform::Runtime& runtime() { return driver.app().runtime(); }
  game::Game& game() { return driver.app().game_root()->game(); }

  // The order matters: driver is built from folder and log, and is destroyed before them.
  test_support::TempDir folder;
  platform::Log log{[](std::string_view) {}};
  Driver driver{log, {.app_dir = "assets", .data_dir = folder.path()}};
};

TEST_F(WholeApp, BadCommandsAreErrorsAndChangeNothing) {
  for (const auto command :
       {"", "dance", "frames", "frames -1", "frames 1 2", "down 1 x 2", "key home", "key q down",
        "key a sideways", "key left down now", "key back up", "mouse left 1 2", "mouse down 1",
        "focus", "shot", "shot /proc/none/x.png", "state now", "\xff"}) {
    // ask parses the answer, so even the byte 0xff, which is not valid UTF-8, must be answered
    // with well-formed JSON.
    EXPECT_TRUE(ask(command).contains("error")) << command;
  }
  // A clock still at 0 shows that no frame ran, not even one for "frames 1 2".
  EXPECT_EQ(runtime().clock.now_ms(), 0);
  EXPECT_EQ(ask("clip play1"), nullptr);
  EXPECT_EQ(ask("bodies"), json::array());
  EXPECT_FALSE(ask("state").contains("neck"));
}

TEST_F(WholeApp, ServersThatHangOrSendRubbishDoNotDelayTheMenu) {
  test_support::LoopbackServer server;
  // Three ways to fail: no answer, an answer that is not JSON and, below, a port where a
  // connection is normally refused.
  for (const auto path : {"/ad/get-app-ad.php", "/ad/analysis.php"}) server.hang(path);
  server.reply("/ad/get-ad.php", "\xff{{");
  for (const auto key : {"ad_server", "promotion_server", "statistics_server"})
    runtime().settings.set(key, server.host());
  runtime().settings.set("maker_server", "127.0.0.1:1");
  ask("frames 48");
  EXPECT_EQ(driver.app().game_root()->frame(), game::kMenuFrame);
  driver.start_level(1);
  // The day counted all 30 frames, so no request held it up.
  EXPECT_EQ(ask("frames 30")["casovac"], 30);
}

TEST_F(WholeApp, TheSecondContinueBringsAnInterstitialThatHoldsTheNextDay) {
  test_support::LoopbackServer server;
  server.reply("/ad/get-app-ad.php", R"({"result": [{"adtype": "ADMOB",
      "bannerKey": "k", "interstitialKey": "i", "interstitialPercent": 100}]})");
  runtime().settings.set("ad_server", server.host());
  driver.start_level(1);
  // Lets the advert's details arrive before play, so that the result does not hang on network
  // timing.
  test_support::finish_requests(runtime());
  for (const bool advert : {false, true}) {
    ASSERT_EQ(ask("autoplay 7200")["well_done_vybehlo"], true);
    ask("frames 100");
    const platform::Vec2 next =
        game().hud.well_done->get("well_done_nevid").global_bounds().centre();
    runtime().input.finger_down(9, next);
    runtime().input.finger_up(9, next);
    // Without an advert the next day starts and casovac reaches 48 in these frames; behind one it
    // stays lower.
    EXPECT_EQ(ask("frames 48")["casovac"] < 48, advert);
    EXPECT_EQ(runtime().stage->find("advert_interstitial") != nullptr, advert);
  }
}

TEST_F(WholeApp, TheKeysWalkAndJumpWhileTheMouseBitesFromAnywhere) {
  driver.start_level(1);
  const double start_x = game().dinosaur.cart->position().x;
  ask("key d down");
  ask("frames 40");
  EXPECT_GT(game().dinosaur.cart->position().x, start_x + 3)
      << "a key held through the curtain counts";

  ask("mouse down 100 300");
  EXPECT_TRUE(game().controls.myska_dole && game().controls.press_right);
  ask("key up down");
  ask("key up up");
  // No frame is asked for between press and release, so the jump has to start from the key event
  // itself.
  EXPECT_EQ(game().dinosaur.tgorm->label(), "start_jump");
  ask("key d up");
  EXPECT_FALSE(game().controls.press_right);
}

TEST_F(WholeApp, TheSticksShowOnlyOnceATouchScreenIsUsed) {
  driver.start_level(1);
  const auto shown = [&] {
    return ask("clip ovladanie.joy")["visible"] == true &&
           ask("clip ovladanie.joy2")["visible"] == true;
  };
  ask("frames 30");
  ask("key d down");
  ask("mouse down 500 300");
  ask("frames 2");
  EXPECT_FALSE(shown());
  ask("key d up");
  ask("mouse up 500 300");
  ask("down 1 150 360");
  ask("frames 1");
  EXPECT_TRUE(shown());
}

TEST_F(WholeApp, StateAndBodiesPlaceTheHeadAndEachClipOnTheStage) {
  driver.start_level(1);
  const json state = ask("frames 2");
  const platform::Vec2 neck{state["neck"][0], state["neck"][1]};
  const platform::Vec2 mouth{state["mouth"][0], state["mouth"][1]};
  // Compared for equality, so state has to give the neck unrounded.
  EXPECT_EQ(neck, platform::Vec2(game().jaw.x1_dino, game().jaw.y1_dino));
  EXPECT_GT(mouth.x, neck.x) << "the day begins facing right";
  int players = 0;
  for (const json& body : ask("bodies")) {
    if (body["meno"] != "tank_telo") continue;
    const platform::Rect box{body["box"][0], body["box"][1], body["box"][2], body["box"][3]};
    EXPECT_TRUE(box.contains(neck)) << "the dinosaur's clip holds its neck";
    ++players;
  }
  // Without the count, the loop would pass with no dinosaur in the list.
  EXPECT_EQ(players, 1);
}

TEST_F(WholeApp, APlainClickOnSomeoneBitesThemAndAnotherSwallows) {
  driver.start_level(1);
  const auto first_person = [&] {
    for (const json& body : ask("bodies")) {
      if (body["meno"] == "clovek") return body;
    }
    return json();
  };
  const auto click = [&](const json& box) {
    // The middle of x, y, width, height: 400, 200, 10, 10 gives 405 205.
    const std::string at = fmt::format(" {} {}", box[0].get<double>() + box[2].get<double>() / 2,
                                       box[1].get<double>() + box[3].get<double>() / 2);
    ask("mouse down" + at);
    ask("frames 2");
    ask("mouse up" + at);
    // Time for a walk up to someone a step or two away.
    return ask("frames 30");
  };
  ask("key d down");
  // The day's first person stands at 46 m.
  for (int frame = 0; frame < 200 && game().dinosaur.cart->position().x < 38; ++frame) {
    ask("frames 1");
  }
  ask("key d up");
  const json caught = click(first_person()["box"]);
  EXPECT_GT(caught["bonus"], 0);
  EXPECT_EQ(caught["pocet_eaten"], 0);
  // This click is at a fixed spot, not on the person's box: with someone already caught it
  // swallows, and only then does pocet_eaten go from 0 to 1.
  EXPECT_EQ(click(json::array({400, 200, 10, 10}))["pocet_eaten"], 1);
}

}  // namespace
}  // namespace drive
