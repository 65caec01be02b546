#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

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
}

TEST_F(PhotoSocket, AnswersWithTheAppIdAndAPngAndHangsUpOnAnAbsurdLength) {
  asio::io_context io;
  tcp::acceptor tool(io, {asio::ip::address_v4::loopback(), 0});
  write("ip.txt", "");
  start();
  services().server.emplace(*runtime, tool.local_endpoint().port());
  tool.non_blocking(true);
  tcp::socket link(io);
  for (asio::error_code error; !game || !link.is_open(); frames(1)) tool.accept(link, error);

  asio::write(link, asio::buffer(kPhoto));
  link.non_blocking(true);
  std::string reply;
  const auto receive = [&] {
    frames(1);
    std::array<char, 4096> chunk{};
    asio::error_code error;
    reply.append(chunk.data(), link.read_some(asio::buffer(chunk), error));
    return !error || error == asio::error::would_block;
  };
  while (!reply.ends_with("IEND\xae\x42\x60\x82")) ASSERT_TRUE(receive());
  const std::string id = utf_string("com.tarnwick.tundrafox");
  const std::string png = reply.substr(6 + id.size());
  EXPECT_EQ(reply, make_frame(2, id + png));
  EXPECT_EQ(platform::Picture::decode(png).height, 480);

  asio::write(link, asio::buffer("\0\1\0\x10\0\1"s));
  while (receive()) continue;
}

}  // namespace
}  // namespace shell
