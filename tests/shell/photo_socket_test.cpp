#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <chrono>
#include <thread>

#include "shell/display/pictures.h"
#include "shell_test.h"

namespace shell {
namespace {

using asio::ip::tcp;
using namespace std::string_literals;
using PhotoSocket = ShellTest;

const std::string kPhoto = "\0\1\0\0\0\7\0\5photo"s;

TEST(PhotoFrames, ComeOutOnceHoweverTheyAreCutAndBadBodiesAreSkipped) {
  const std::string stream = kPhoto + make_frame(1, "") + make_frame(1, "\0\11ab"s) +
                             make_frame(2, utf_string("photo")) + make_frame(1, utf_string("next"));
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader reader;
    std::vector<std::string> commands = reader.read(stream.substr(0, cut));
    for (const std::string& command : reader.read(stream.substr(cut))) commands.push_back(command);
    EXPECT_THAT(commands, testing::ElementsAre("photo", "next")) << cut;
  }
  // Of a long body only its first string is kept.
  FrameReader reader;
  const std::string long_frame =
      make_frame(1, utf_string("photo") + std::string((1 << 20) - 7, '\xff'));
  EXPECT_THAT(reader.read(long_frame + kPhoto), testing::ElementsAre("photo", "photo"));
}

class PhotoTool : public PhotoSocket {
 protected:
  /// Starts the shell and waits for it to connect.
  void connect() {
    write("ip.txt", "");
    start();
    services().server.emplace(*runtime, tool.local_endpoint().port());
    tool.non_blocking(true);
    for (asio::error_code error; !game || !link.is_open(); frames(1)) tool.accept(link, error);
    link.non_blocking(true);
  }
  /// False once the app has hung up.
  bool receive() {
    std::array<char, 1 << 16> chunk{};
    asio::error_code error;
    reply.append(chunk.data(), link.read_some(asio::buffer(chunk), error));
    return !error || error == asio::error::would_block;
  }
  void ask_for_photos(int count) {
    std::string flood;
    for (int request = 0; request < count; ++request) flood += kPhoto;
    asio::write(link, asio::buffer(flood));
  }
  int photos_taken() const { return count_logged("take a photo"); }
  int photos_sent() const { return count_logged("length of body:"); }
  /// Lets frames pass until `done` or a generous while, since photos are encoded in real time.
  template <typename Done>
  void frames_until(Done done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frames(1);
    }
  }

  asio::io_context io;
  tcp::acceptor tool{io, {asio::ip::address_v4::loopback(), 0}};
  tcp::socket link{io};
  std::string reply;
};

TEST_F(PhotoTool, IsAnsweredWithTheAppIdAndAPngAndHungUpOnAtAnAbsurdLength) {
  connect();
  asio::write(link, asio::buffer(kPhoto));
  while (!reply.ends_with("IEND\xae\x42\x60\x82")) {
    frames(1);
    ASSERT_TRUE(receive());
  }
  const std::string id = utf_string("com.tarnwick.tundrafox");
  const std::string png = reply.substr(6 + id.size());
  EXPECT_EQ(reply, make_frame(2, id + png));
  EXPECT_EQ(platform::Picture::decode(png).height, 480);

  asio::write(link, asio::buffer("\0\1\0\x10\0\1"s));
  while (receive()) frames(1);
}

// The frame that takes a photo does not wait for its PNG, and the next photo waits for the last.
TEST_F(PhotoTool, AFloodOfRequestsCostsOnePhotoAtATimeEncodedOffTheFramesPath) {
  connect();
  ask_for_photos(2000);
  frames_until([&] { return photos_taken() > 0; });
  ASSERT_EQ(photos_taken(), 1);
  EXPECT_EQ(photos_sent(), 0);
  int frame = 0;
  frames_until([&] {
    EXPECT_TRUE(receive());
    EXPECT_LE(photos_taken(), photos_sent() + 1);
    EXPECT_LE(photos_taken(), ++frame + 1);
    return photos_taken() >= 5;
  });
  EXPECT_EQ(photos_taken(), 5);
}

TEST_F(PhotoTool, ThatHasFinishedSendingGetsItsPhotoBeforeTheHangUp) {
  connect();
  asio::write(link, asio::buffer(kPhoto));
  link.shutdown(tcp::socket::shutdown_send);
  frames_until([&] { return !receive(); });
  EXPECT_EQ(count_logged("the tool has finished; hanging up"), 1);
  EXPECT_EQ(photos_sent(), 1);
  EXPECT_TRUE(reply.ends_with("IEND\xae\x42\x60\x82"));
}

// Small photos that the kernel would hold by the dozen, in the tool's own socket as it reads none.
TEST_F(PhotoTool, ThatReadsNoAnswersIsHungUpOnWhateverItsKernelHolds) {
  connect();
  ask_for_photos(2000);
  frames_until([&] { return count_logged("hanging up") > 0; });
  ASSERT_EQ(count_logged("the tool reads no answers; hanging up"), 1);
  EXPECT_EQ(photos_sent(), 2);
}

// The tool's window is small and the stage is noise, so that the kernel soon takes no more.
TEST_F(PhotoTool, ThatReadsNoAnswersIsHungUpOnBeforeThemPileUp) {
  tool.set_option(tcp::socket::receive_buffer_size(4096));
  connect();
  platform::Picture noise = platform::Picture::filled(800, 480);
  std::ranges::generate(noise.pixels, [seed = 1U]() mutable {
    seed = seed * 1664525 + 1013904223;
    return seed | 0xff000000;
  });
  const platform::ClipPtr shown = make_bitmap(std::move(noise));
  runtime->stage->add_child(*shown);

  ask_for_photos(2000);
  frames_until([&] { return count_logged("hanging up") > 0; });
  ASSERT_EQ(count_logged("hanging up"), 1);
  EXPECT_EQ(photos_sent(), 2);
  const int taken = photos_taken();
  frames(10);
  EXPECT_EQ(photos_taken(), taken);
  int reads = 0;
  while (receive() && ++reads < 1000) continue;
  EXPECT_LT(reads, 1000) << "still connected";
}

}  // namespace
}  // namespace shell
