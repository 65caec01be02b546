#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// One TCP connection that never blocks. Its owner polls it every frame; dropping it closes it.
class TcpClient {
 public:
  enum class State {
    connecting,
    connected,
    /// It never connected.
    failed,
    /// It was connected, and it broke, or the peer closed it and took no more.
    closed,
  };

  /// At most this many bytes come from one poll, so that a peer that never stops can't hold up
  /// the frame.
  static constexpr std::size_t kMostPerPoll = 128 << 10;

  /// Starts connecting, trying each address of `host` in turn.
  TcpClient(const std::string& host, int port);
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  /// Moves connecting, sending and receiving on, and gives bytes that arrived since last time.
  [[nodiscard]] std::string poll();
  State state() const;
  /// The peer has said it sends no more. It may still be reading, so the connection stays open.
  bool finished() const;
  /// Sends the bytes whole and in order, over as many polls as it takes. Dropped unless connected.
  void send(std::string_view bytes);
  /// Bytes given to `send` that have not yet been handed to the kernel.
  std::size_t unsent() const;
  /// Those and what the kernel still holds, unsent or unacknowledged, or for a peer on this
  /// machine unsent or received and unread: bytes the peer has not taken.
  std::size_t untaken() const;

 private:
  class Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
