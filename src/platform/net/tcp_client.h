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
    /// It was connected, and the peer closed it or it broke.
    closed,
  };

  /// Starts connecting, trying each address of `host` in turn.
  TcpClient(const std::string& host, int port);
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  /// Moves connecting, sending and receiving on, and gives the bytes that arrived since last time.
  [[nodiscard]] std::string poll();
  State state() const;
  /// Sends the bytes whole and in order, over as many polls as it takes. Dropped unless connected.
  void send(std::string_view bytes);
  /// Bytes given to `send` that the peer has not yet taken.
  std::size_t unsent() const;

 private:
  class Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
