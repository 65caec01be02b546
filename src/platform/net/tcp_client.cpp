#include "platform/net/tcp_client.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <utility>

namespace platform {

using asio::ip::tcp;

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
  std::size_t unsent() const { return unsent_.size(); }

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
      if (!error) socket_.non_blocking(true, error);
      state_ = error ? State::failed : State::connected;
    });
  }

  void write() {
    asio::error_code error;
    while (state_ == State::connected && !unsent_.empty() && !error) {
      unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    }
    // A broken connection is closed by `read`, once it has given up what had arrived.
    if (error != asio::error::would_block) unsent_.clear();
  }

  std::string read() {
    // A peer that never stops must not hold up the frame.
    constexpr std::size_t kMostPerPoll = 1 << 20;
    std::string received;
    std::array<char, 1 << 14> block;
    asio::error_code error;
    while (state_ == State::connected && received.size() < kMostPerPoll && !error) {
      received.append(block.data(), socket_.read_some(asio::buffer(block), error));
    }
    if (error && error != asio::error::would_block) {
      state_ = State::closed;
      socket_.close(error);
    }
    return received;
  }

  asio::io_context context_;
  tcp::resolver resolver_{context_};
  tcp::socket socket_{context_};
  State state_ = State::connecting;
  std::string unsent_;
};

TcpClient::TcpClient(const std::string& host, int port)
    : connection_(std::make_unique<Connection>(host, port)) {}

TcpClient::~TcpClient() = default;

std::string TcpClient::poll() { return connection_->poll(); }

TcpClient::State TcpClient::state() const { return connection_->state(); }

void TcpClient::send(std::string_view bytes) { connection_->send(bytes); }

std::size_t TcpClient::unsent() const { return connection_->unsent(); }

}  // namespace platform
