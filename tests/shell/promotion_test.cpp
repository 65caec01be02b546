/*
 * Answers the shell's advert request from the loopback server and checks what becomes of the
 * reply: tiles with their colours and links, a window opened by a tap, or no window at all. The
 * fixture's constructor names the server in the settings and serves an atlas; a test then adds the
 * list with `offer` and only afterwards starts the shell. Failures are read from the stage, from
 * `cpEnabled`, from the state of the loader queue and from the log.
 */
#include "platform/storage/files.h"
#include "shell/api/sdk_api.h"
#include "shell_test.h"
#include "support/hostile_pictures.h"

namespace shell {
namespace {

struct MockDialogs : platform::Dialogs {
  MOCK_METHOD(void, alert,
              (const std::string&, const std::string&, const std::vector<std::string>&,
               std::function<void(int)>));
  MOCK_METHOD(void, open_store_page, (const std::string&));
  MOCK_METHOD(void, open_in_browser, (const std::string&));
};

class Promotion : public ShellTest {
 protected:
  // The atlas holds two cells of 256 by 256, red on the left and blue on the right, so a third
  // link in a list has no cell of its own.
  Promotion() {
    serve({"promotion_server"});
    auto atlas = platform::Picture::filled(512, 256, {1, 0, 0});
    atlas.draw(platform::Picture::filled(256, 256, {0, 0, 1}), {.tx = 256});
    server.reply("/atlas", atlas.encode_png());
  }
  // `result` goes into the JSON unescaped. A quote in it therefore breaks the document, which one
  // of the bad cases below relies on.
  void offer(const std::string& result, int code = 0) {
    server.reply("/ad/get-ad.php",
                 R"({"errorCode": )" + std::to_string(code) + R"(, "result": ")" + result + "\"}");
  }
  // Looks the tile up afresh by the name of the first child in each slot. It throws when there is
  // none, so that a missing tile ends the test instead of handing out a null reference.
  platform::DisplayObject& tile(std::string_view link) {
    for (const auto& slot : on_stage("promotion.container")->children()) {
      if (slot->children()[0]->name == link) return *slot->children()[0];
    }
    throw platform::Error("no tile");
  }
};

TEST_F(Promotion, TilesShowTheirCellsAndOpenTheirLinks) {
  // `start` calls `equip` on the new device, so it has to be set before that. Each expectation
  // stands for exactly one call, and a tap that opened anything else would fail too.
  equip = [](platform::Device& device) {
    auto dialogs = std::make_unique<MockDialogs>();
    EXPECT_CALL(*dialogs, open_in_browser("http://a/; rm"));
    EXPECT_CALL(*dialogs, open_store_page("HTTP://b"));
    device.dialogs = std::move(dialogs);
  };
  offer(server.url("/atlas") + ",http://a/; rm,HTTP://b,c");
  start();
  const auto gift = runtime->library.make("GiftBox");
  gift->set_position({50, 50});
  runtime->stage->add_child(*gift);
  // The box stays hidden until the list and the atlas have come, and their arrival alone opens no
  // window: that takes the tap.
  EXPECT_FALSE(gift->visible());
  frames(72);
  EXPECT_FALSE(on_stage("promotion"));
  tap(*gift);

  const platform::Picture shot = services().screenshot();
  // Colours are alpha, red, green, blue. The link `c` lies beyond the two cells and shows white.
  const std::pair<std::string_view, std::uint32_t> cells[] = {
      {"http://a/; rm", 0xffff0000}, {"HTTP://b", 0xff0000ff}, {"c", 0xffffffff}};
  for (const auto& [link, colour] : cells) {
    const auto [x, y] = tile(link).global_bounds().centre();
    EXPECT_EQ(shot.at(static_cast<int>(x), static_cast<int>(y)), colour) << link;
    if (link != "c") tap(tile(link));
  }
  tap(*on_stage("promotion.button"));
  EXPECT_FALSE(on_stage("promotion"));
}

TEST_F(Promotion, AManagedButtonAppearsWithTheListAndOpensAWindowOfEightTiles) {
  // Ten links are offered, two more than the window has tiles for.
  offer(server.url("/atlas") + ",0,1,2,3,4,5,6,7,8,9");
  boot();
  const auto button = std::make_shared<platform::Clip>();
  // A clip without a graphic would have no area for `tap` to aim at.
  button->set_graphic(
      std::make_shared<const platform::Polygon>(platform::Polygon::box({0, 0, 9, 9})));
  game->add_child(*button);
  services().qvapi.call("manage", {button.get()});
  services().qvapi.call("manage", {button.get(), std::string("advert")});
  tap(*button);
  // Ends the test when there is no window, as the next line goes through the container's pointer.
  ASSERT_TRUE(on_stage("promotion"));
  EXPECT_EQ(on_stage("promotion.container")->child_count(), 8);
  EXPECT_THROW(services().qvapi.set("unknown", true), platform::Error);
}

TEST_F(Promotion, ABadListOrAtlasLeavesNoWindowAndFreesItsSlot) {
  write("local.png", platform::Picture::filled(4, 4).encode_png());
  server.reply("/module.swf", "classes=frame02");
  // The target exists and is a sound picture, so the case fails for where it points and not for
  // want of a file.
  server.redirect("/sneaky", "file://" + (folder.path() / "local.png").string());
  // In turn: a good atlas under an error code, a bare local name, a redirect to a local file, a
  // module instead of a picture, a path the server does not know, and a list that is not valid
  // JSON.
  const std::pair<std::string, int> cases[] = {
      {server.url("/atlas"), 5},      {"local.png", 0},         {server.url("/sneaky"), 0},
      {server.url("/module.swf"), 0}, {server.url("/gone"), 0}, {"\"", 0}};
  for (const auto& [atlas, code] : cases) {
    offer(atlas + ",link", code);
    // A new shell for each case keeps the state of one from hiding the failure of the next.
    boot();
    promote(services());
    EXPECT_FALSE(on_stage("promotion") || services().context.info.cpEnabled) << atlas;
    EXPECT_EQ(services().resources.getInstance("DoubleThreading").state, ResLoaderState::Idle)
        << atlas;
  }
}

TEST_F(Promotion, AnAtlasTooCostlyToDecodeIsGivenUpWithALineInTheLog) {
  server.reply("/scans.jpg", test_support::jpeg_of_many_scans());
  offer(server.url("/scans.jpg") + ",link");
  boot();
  promote(services());
  EXPECT_FALSE(on_stage("promotion") || services().context.info.cpEnabled);
  EXPECT_EQ(count_logged("gave up " + server.url("/scans.jpg") +
                         ": the picture has more than 100 scans, too many to decode"),
            1);
}

// An atlas whose path names its format must be of that format.
TEST_F(Promotion, AnAtlasOfAnotherFormatThanItsPathNamesIsGivenUp) {
  const std::string gif = platform::read_file("tests/shell/samples/ramp.gif");
  // The same bytes are served under two names, so only the ending of the path can decide between
  // refusal and success.
  server.reply("/atlas.png", gif);
  offer(server.url("/atlas.png") + ",link");
  boot();
  promote(services());
  EXPECT_FALSE(on_stage("promotion") || services().context.info.cpEnabled);
  EXPECT_EQ(count_logged("a gif picture, which is not taken here"), 1);

  server.reply("/atlas.gif", gif);
  offer(server.url("/atlas.gif") + ",link");
  boot();
  promote(services());
  EXPECT_TRUE(services().context.info.cpEnabled);
}

}  // namespace
}  // namespace shell
