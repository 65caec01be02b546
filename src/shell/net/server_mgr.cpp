/*
 * Polls a TCP connection on a repeating timer and answers its photo commands. Each poll adopts the
 * first attempt that got through, counts the commands read, sends a finished encoding, asks the
 * listener for at most one new photo and then decides whether to hang up. The listener is expected
 * to call save_picture(), whose result a later poll picks up from encoding_.
 */
#include "shell/net/server_mgr.h"

#include <chrono>

namespace shell {
namespace {

using State = platform::TcpClient::State;

constexpr double kPollMs = 40;

}  // namespace

ServerMgr::ServerMgr(platform::Runtime& runtime, int port)
    : log_(runtime.log), port_(port), polling_(runtime.timers, kPollMs, [this] { poll(); }) {
  start("localhost");
}

void ServerMgr::start(const std::string& ip) {
  if (has_connected_) return;
  attempts_.push_back(std::make_unique<platform::TcpClient>(ip, port_));
  polling_.start();
}

void ServerMgr::save(std::string_view bytes) {
  log_.write("length of body:" + std::to_string(bytes.size()));
  sendData(make_frame(kPhotoOpcode, bytes));
}

void ServerMgr::save_picture(std::string head, platform::Picture picture) {
  // Assigning over a future from std::async waits for its task, so a second call during an
  // encoding would block; answer() asks for no photo while encoding_ is valid.
  encoding_ =
      std::async(std::launch::async, [head = std::move(head), picture = std::move(picture)] {
        return head + picture.encode_png();
      });
}

void ServerMgr::sendData(std::string_view bytes) {
  if (!_socket) return;
  _socket->send(bytes);
  sending_.push_back(bytes.size());
}

void ServerMgr::poll() {
  std::string bytes = _socket ? _socket->poll() : "";
  for (auto& attempt : attempts_) {
    bytes = attempt->poll();
    if (attempt->state() == State::connecting || attempt->state() == State::failed) continue;
    // Reached even by an attempt that is already closed, so the bytes it delivered are still read
    // below before the socket is dropped.
    _socket = std::move(attempt);
    has_connected_ = true;
    break;
  }
  std::erase_if(attempts_, [this](const auto& attempt) {
    return has_connected_ || attempt->state() == State::failed;
  });

  receive(bytes);
  const bool encoded =
      encoding_.valid() && encoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  // get() leaves encoding_ invalid, which lets answer() ask for the next photo in this same poll.
  if (encoded) save(encoding_.get());
  answer();
  if (_socket && (reader_.broken() || _socket->state() == State::closed)) _socket.reset();
  if (_socket && _socket->finished() && photos_wanted_ == 0 && !encoding_.valid() &&
      _socket->unsent() == 0) {
    // The kernel still sends what it holds once the socket is closed.
    log_.write("debug socket: the tool has finished; hanging up");
    _socket.reset();
  }
  if (!_socket && attempts_.empty()) polling_.stop();
}

void ServerMgr::receive(std::string_view bytes) {
  for (const std::string& command : reader_.read(bytes)) photos_wanted_ += command == "photo";
}

void ServerMgr::answer() {
  if (!_socket || photos_wanted_ == 0 || encoding_.valid()) return;
  if (answers_unread() >= kAnswersUnread) {
    log_.write("debug socket: the tool reads no answers; hanging up");
    _socket.reset();
    return;
  }
  --photos_wanted_;
  log_.write("take a photo");
  if (listener) listener({ServerEvent::PHOTO});
}

std::size_t ServerMgr::answers_unread() {
  std::size_t unsent = _socket->untaken();
  std::size_t total = 0;
  for (const std::size_t size : sending_) total += size;
  // Whole frames leave the front while the rest still covers the untaken bytes. With sizes 100 and
  // 50, 60 untaken bytes keep both frames, 50 keep one and 0 keeps none.
  for (; !sending_.empty() && total - sending_.front() >= unsent; sending_.pop_front()) {
    total -= sending_.front();
  }
  return sending_.size();
}

}  // namespace shell
