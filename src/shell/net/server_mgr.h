#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/art/picture.h"
#include "platform/net/tcp_client.h"
#include "platform/runtime.h"
#include "shell/net/frame_reader.h"

namespace shell {

struct ServerEvent {
  static constexpr std::string_view PHOTO = "PHOTO";
  std::string_view type;
  std::string data;
};

/// The connection to a debugging tool on this machine, which can ask for a photo of the stage.
/// Requests are answered one per poll, and none while a photo is being encoded, so that a flood of
/// them costs one photo at a time; a tool that leaves `kAnswersUnread` answers untaken, counting
/// what the kernel holds, is hung up on at its next request. A tool that has finished sending is
/// hung up on once it has been answered.
class ServerMgr {
 public:
  static constexpr int kPort = 52001;
  static constexpr std::size_t kAnswersUnread = 2;

  /// Starts connecting at once. It never reconnects by itself.
  explicit ServerMgr(platform::Runtime& runtime, int port = kPort);
  ServerMgr(const ServerMgr&) = delete;
  ServerMgr& operator=(const ServerMgr&) = delete;

  std::function<void(const ServerEvent&)> listener;

  /// Tries another connection, unless one has been made. The first to succeed is kept.
  void start(const std::string& ip);
  /// Sends a photo frame.
  void save(std::string_view bytes);
  /// Sends a photo frame of `head` and the picture as PNG, which is encoded off the frame's path.
  void save_picture(std::string head, platform::Picture picture);
  /// Dropped while no connection is open.
  void sendData(std::string_view bytes);

 private:
  void poll();
  void receive(std::string_view bytes);
  void answer();
  /// Answers that the tool has not yet taken whole.
  std::size_t answers_unread();

  platform::Log& log_;
  int port_;
  std::vector<std::unique_ptr<platform::TcpClient>> attempts_;
  bool has_connected_ = false;
  std::unique_ptr<platform::TcpClient> _socket;
  FrameReader reader_;
  std::size_t photos_wanted_ = 0;
  /// The sizes of the frames sent, oldest first, while some of their bytes are unsent.
  std::deque<std::size_t> sending_;
  std::future<std::string> encoding_;
  /// Not the frame clock: the tool must be answered in the pause too.
  platform::Timer polling_;
};

}  // namespace shell
