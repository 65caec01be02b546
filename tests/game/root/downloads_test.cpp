/*
 * Checks what the front end makes of a badge picture and an advert list fetched at start-up from a
 * loopback server. A test sets the replies, replays the start-up frames against that server, then
 * looks at the requests made, the badge, the log or the advert turns. After failed downloads the
 * adverts must alternate as they do with no server.
 */
#include <chrono>
#include <thread>

#include "front_end_fixture.h"
#include "game/root/advert_rotation.h"
#include "platform/art/picture.h"
#include "platform/storage/files.h"
#include "support/hostile_pictures.h"
#include "support/loopback_server.h"

namespace game {
namespace {

const std::string kBadge = "/assets/andro_ikony_tundrafox.png";
const std::string kFallback = "/assets/andro_ikony02.png";
const std::string kAdvertList = "/assets/reklamy/reklamy_tundrafox.txt";

class Downloads : public FrontEndTest {
 protected:
  /// Runs the start-up frames again, now with a server to ask.
  void start_up() {
    runtime.settings.set("maker_server", server.host());
    root->goto_and_play(1);
    frames(kMenuFrame);
  }
  void start_up_and_download() {
    start_up();
    test_support::finish_requests(runtime);
  }
  auto requests_for(const std::string& path) const {
    return std::ranges::count(server.requests(), path,
                              &test_support::LoopbackServer::Request::path);
  }
  /// For each turn of the rotation, 'A' if it asked for an advert and '-' if not.
  std::string turns(int count) {
    std::string asked;
    while (count-- > 0) {
      ukaz_nejaku_reklamu(front);
      // The fixture's hook counts into adverts; taking the count back to zero keeps one turn's
      // advert out of the next.
      asked += std::exchange(adverts, 0) > 0 ? 'A' : '-';
    }
    return asked;
  }

  test_support::LoopbackServer server;
};

TEST_F(Downloads, WithoutAServerNothingIsSentAndAdvertsAlternate) {
  EXPECT_FALSE(runtime.http->busy());
  EXPECT_EQ(turns(4), "-A-A");
}

TEST_F(Downloads, ABadBadgeGivesWayToTheFallbackWhichTheNextMenuShows) {
  server.reply(kBadge, "<html>no picture</html>");
  server.reply(kFallback, platform::Picture::filled(40, 20).encode_png());
  start_up_and_download();
  arrive_at_main_menu();
  ASSERT_TRUE(front.nacitana_ikona->on_stage());
  // The picture is centred on its origin, so 40 by 20 puts its corner at -20, -10.
  EXPECT_EQ(front.nacitana_ikona->bounds(), (platform::Rect{-20, -10, 40, 20}));
}

TEST_F(Downloads, AHostileBadgeIsDecodedOffTheFramesPathAndRefused) {
  server.reply(kBadge, platform::read_file("tests/shell/samples/ramp.gif"));
  server.reply(kFallback, test_support::png_claiming(20'000, 20'000));
  start_up();
  // Waits for the network alone, not for the decoding, so the pictures must still be busy after
  // it.
  test_support::finish_requests(*runtime.http);
  EXPECT_TRUE(runtime.pictures.busy()) << "decoded where the reply arrived";
  EXPECT_TRUE(frames_until(
      [this] {
        // The pause gives the decoding and the server real time. Both must be idle, because a
        // refused picture leads to another request.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !runtime.pictures.busy() && !runtime.http->busy();
      },
      24 * 60));
  EXPECT_FALSE(front.nacitanie);
  EXPECT_EQ(requests_for(kFallback), 2);
  const auto refused = [this](std::string_view why) {
    return std::ranges::count_if(logged, [why](const std::string& line) {
      return line.starts_with("maker badge: the picture") && line.find(why) != std::string::npos;
    });
  };
  EXPECT_EQ(std::ranges::count(logged, "maker badge: a gif picture, which is not taken here"), 1);
  // One refusal for each of the two fallback requests; the gif's line begins differently and is
  // not counted.
  EXPECT_EQ(refused("more than 4096 on a side"), 2);
}

TEST_F(Downloads, FailuresLeaveTheBuiltInState) {
  // NOLINTNEXTLINE(bugprone-string-constructor): the reply is meant to be absurdly long.
  server.reply(kAdvertList, std::string(20'000'000, ','));
  start_up_and_download();
  EXPECT_EQ(requests_for(kBadge), 1);
  EXPECT_EQ(requests_for(kFallback), 2);
  EXPECT_FALSE(front.nacitanie);
  EXPECT_EQ(turns(2), "-A");
}

TEST_F(Downloads, ASilentServerHoldsNothingUp) {
  server.hang(kBadge);
  server.hang(kAdvertList);
  // Only frames are run from here on, since finishing the requests would wait for replies that do
  // not come.
  start_up();
  seconds(1.1);
  tap("play_nev");
  seconds(0.5);
  EXPECT_TRUE(in_view("back_nev"));
  EXPECT_TRUE(runtime.http->busy());
}

TEST_F(Downloads, TheRemoteListIsTakenLetterForLetter) {
  // An entry must match exactly, so the space before the last of three spoils it: only the first
  // gives an advert, and the fourth turn comes round to it again.
  const std::pair<const char*, const char*> lists[] = {{"admob", "AAAA"},
                                                       {"admob,other, admob", "A--A"},
                                                       {"leadbolt,admob\n", "----"},
                                                       {"", "----"}};
  for (const auto& [list, expected] : lists) {
    server.reply(kAdvertList, list);
    // Put back for each list, so the turns taken with one do not shift where the next begins.
    game.so9.set_int("pocitadlo_reklam", 9);
    start_up_and_download();
    EXPECT_EQ(turns(4), expected) << list;
  }
}

}  // namespace
}  // namespace game
