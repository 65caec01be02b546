/*
 * Checks the TCP client over loopback, with the test playing the peer on a plain socket. One
 * thread drives both ends, so the loops alternate the client's poll() with the peer's reads: what
 * the client has queued doesn't move on while the test is blocked. poll() returns the bytes that
 * came in and also pushes out what send() queued.
 */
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
    // The port is left at zero, so the kernel picks a free one, which getsockname then reads back.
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
  // Text sent while connecting must be dropped: had it been delivered, arrived would start with it
  // and differ from picture.
  client.send("too early");
  poll_while(client, State::connecting);
  ASSERT_EQ(client.state(), State::connected);
  const int peer = accept(listener, nullptr, nullptr);

  const std::string picture = std::string(8 << 20, 'x') + "end";
  client.send(picture);
  std::string arrived;
  while (arrived.size() < picture.size() && client.poll().empty()) {
    char block[1 << 16];
    // A blocking read here could wait for bytes that only the next poll() would send.
    const ssize_t count = recv(peer, block, sizeof block, MSG_DONTWAIT);
    if (count > 0) arrived.append(block, count);
  }
  // A plain comparison keeps 8 MiB out of the message on failure.
  EXPECT_TRUE(arrived == picture);

  ASSERT_EQ(write(peer, "bye", 3), 3);
  close(peer);
  std::string last_words;
  while (!client.finished()) last_words += client.poll();
  EXPECT_EQ(last_words, "bye");
  // It can't tell a peer that has only finished sending from one that has gone, until a send
  // fails.
  EXPECT_EQ(client.state(), State::connected);
  // The first send to a closed peer can still succeed, as the refusal comes back later, so it
  // takes repeated tries.
  while (client.state() == State::connected) {
    client.send("anyone?");
    EXPECT_EQ(client.poll(), "");
  }
  EXPECT_EQ(client.state(), State::closed);
}

// What the kernel holds counts as untaken, and a flood comes in bounded slices.
TEST_F(Tcp, CountsWhatThePeerHasNotTakenAndReadsInSlices) {
  // The peer's kernel takes next to nothing that the peer hasn't read.
  const int small = 4096;
  // Set before listen() so that the accepted socket inherits the small buffer.
  ASSERT_EQ(setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  TcpClient client("localhost", port);
  poll_while(client, State::connecting);
  const int peer = accept(listener, nullptr, nullptr);
  const std::string flood(1 << 20, 'x');
  ASSERT_EQ(send(peer, flood.data(), flood.size(), 0), static_cast<ssize_t>(flood.size()));
  std::size_t arrived = 0;
  while (arrived < flood.size()) {
    const std::size_t slice = client.poll().size();
    EXPECT_LE(slice, TcpClient::kMostPerPoll);
    arrived += slice;
  }

  client.send(flood);
  (void)client.poll();
  // The 16384 bytes of slack (4 × 4096) are for what the peer's kernel has accepted; the rest of
  // the 1 MiB counts as untaken whether it waits in the client or in the kernel.
  EXPECT_GT(client.untaken(), flood.size() - 4 * small);
  EXPECT_LT(client.unsent(), client.untaken());
  std::string block(1 << 16, 0);
  for (std::size_t read = 0; read < flood.size();) {
    const ssize_t count = recv(peer, block.data(), block.size(), 0);
    ASSERT_GT(count, 0);
    read += static_cast<std::size_t>(count);
    (void)client.poll();
  }
  while (client.untaken() > 0) (void)client.poll();
  close(peer);
}

}  // namespace
}  // namespace platform
