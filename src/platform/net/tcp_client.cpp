/*
 * Drives one TCP connection through asio without blocking. While connecting, `poll` runs the
 * handlers of the name look-up and the connect; after that the socket is written and read directly
 * and the context is left alone. `send` queues bytes and tries to write at once, and each poll
 * writes what is left before it reads. Only `read` moves a connected state on to closed.
 */
#include "platform/net/tcp_client.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <utility>

#include "platform/net/peer_queue.h"

namespace platform {

using asio::ip::tcp;

// Its handlers capture `this`, so it must stay at one address; `TcpClient` holds it by pointer.
class TcpClient::Connection {
 public:
  Connection(const std::string& host, int port) {
    resolver_.async_resolve(host, std::to_string(port), [this](auto error, auto addresses) {
      if (error) {
        state_ = State::failed;
      } else {
        connect(addresses);
      }
    });
  }

  State state() const { return state_; }
  bool finished() const { return finished_; }
  std::size_t unsent() const { return unsent_.size(); }

  std::size_t untaken() {
    if (!socket_.is_open()) return unsent_.size();
    // What a peer on this machine has received unread was also counted as unacknowledged until
    // its acknowledgement came, so then only the bytes that the kernel has not yet sent are added.
    const auto unread = unread_by_peer(socket_.native_handle());
    // Stays 0 if the call below fails, so that only the known bytes are counted.
    int queued = 0;
    ioctl(socket_.native_handle(), unread ? SIOCOUTQNSD : TIOCOUTQ, &queued);
    return unsent_.size() + static_cast<std::size_t>(std::max(queued, 0)) + unread.value_or(0);
  }

  std::string poll() {
    if (state_ == State::connecting) context_.poll();
    write();
    return read();
  }

  void send(std::string_view bytes) {
    if (state_ != State::connected) return;
    unsent_ += bytes;
    write();
  }

 private:
  void connect(const tcp::resolver::results_type& addresses) {
    asio::async_connect(socket_, addresses, [this](asio::error_code error, const tcp::endpoint&) {
      // Without this, `write_some` and `read_some` would wait for the peer. A failure here lands
      // in the same `error` and counts as a failed connection.
      if (!error) socket_.non_blocking(true, error);
      state_ = error ? State::failed : State::connected;
    });
  }

  void write() {
    asio::error_code error;
    while (state_ == State::connected && !unsent_.empty() && !error) {
      // The kernel may take only the front of the queue; the rest stays for the next round or
      // poll. A failed write takes 0 bytes, so nothing is lost on `would_block`.
      unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    }
    // A broken connection is closed by `read`, once it has given up what had arrived.
    if (error == asio::error::would_block) return;
    unsent_.clear();
    write_failed_ = write_failed_ || error;
  }

  // Once the peer has finished, a read still finds out whether it has gone altogether.
  std::string read() {
    std::string received;
    std::array<char, 1 << 14> block;
    asio::error_code error;
    while (state_ == State::connected && received.size() < kMostPerPoll && !error) {
      // The last block is cut to fit the limit: after 130,000 bytes only 1,072 more are asked for,
      // which makes 131,072.
      const std::size_t wanted = std::min(block.size(), kMostPerPoll - received.size());
      received.append(block.data(), socket_.read_some(asio::buffer(block, wanted), error));
    }
    finished_ = finished_ || error == asio::error::eof;
    // Running out of data is normal, and an end of stream alone leaves the connection open for
    // sending. It closes on any other error, or when the peer has finished and a write has failed
    // too. Bytes read before that are still returned.
    const bool broken = error && error != asio::error::eof && error != asio::error::would_block;
    if (broken || (finished_ && write_failed_)) {
      state_ = State::closed;
      socket_.close(error);
    }
    return received;
  }

  // Must stay first, so that the resolver and the socket that use it die before it.
  asio::io_context context_;
  tcp::resolver resolver_{context_};
  tcp::socket socket_{context_};
  State state_ = State::connecting;
  bool finished_ = false;
  bool write_failed_ = false;
  std::string unsent_;
};

TcpClient::TcpClient(const std::string& host, int port)
    : connection_(std::make_unique<Connection>(host, port)) {}

// Defined here because `unique_ptr` needs the complete `Connection` to delete it.
TcpClient::~TcpClient() = default;

std::string TcpClient::poll() { return connection_->poll(); }

TcpClient::State TcpClient::state() const { return connection_->state(); }

bool TcpClient::finished() const { return connection_->finished(); }

void TcpClient::send(std::string_view bytes) { connection_->send(bytes); }

std::size_t TcpClient::unsent() const { return connection_->unsent(); }

std::size_t TcpClient::untaken() const { return connection_->untaken(); }

}  // namespace platform
