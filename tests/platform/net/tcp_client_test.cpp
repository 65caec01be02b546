#include "platform/net/tcp_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

using State = TcpClient::State;

/// Holds a loopback port, which refuses connections until the test listens on it.
class Tcp : public testing::Test {
 protected:
  void SetUp() override {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port = ntohs(address.sin_port);
  }
  ~Tcp() override { close(listener); }

  static std::string poll_while(TcpClient& client, State state) {
    std::string received;
    while (client.state() == state) received += client.poll();
    return received;
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
};

TEST_F(Tcp, FailsWhenNobodyListens) {
  TcpClient client("localhost", port);
  poll_while(client, State::connecting);
  EXPECT_EQ(client.state(), State::failed);
}

TEST_F(Tcp, SendsMoreThanTheSocketHoldsAndKeepsThePeersLastWords) {
  ASSERT_EQ(listen(listener, 1), 0);
  TcpClient client("localhost", port);
  client.send("too early");
  poll_while(client, State::connecting);
  ASSERT_EQ(client.state(), State::connected);
  const int peer = accept(listener, nullptr, nullptr);

  const std::string picture = std::string(8 << 20, 'x') + "end";
  client.send(picture);
  std::string arrived;
  while (arrived.size() < picture.size() && client.poll().empty()) {
    char block[1 << 16];
    const ssize_t count = recv(peer, block, sizeof block, MSG_DONTWAIT);
    if (count > 0) arrived.append(block, count);
  }
  EXPECT_TRUE(arrived == picture);

  ASSERT_EQ(write(peer, "bye", 3), 3);
  close(peer);
  EXPECT_EQ(poll_while(client, State::connected), "bye");
  EXPECT_EQ(client.state(), State::closed);
}

}  // namespace
}  // namespace platform
