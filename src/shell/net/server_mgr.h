#pragma once

#include <functional>
#include <memory>
#include <vector>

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
class ServerMgr {
 public:
  static constexpr int kPort = 52001;

  /// Starts connecting at once. It never reconnects by itself.
  explicit ServerMgr(platform::Runtime& runtime, int port = kPort);
  ServerMgr(const ServerMgr&) = delete;
  ServerMgr& operator=(const ServerMgr&) = delete;

  std::function<void(const ServerEvent&)> listener;

  /// Tries another connection, unless one has been made. The first to succeed is kept.
  void start(const std::string& ip);
  /// Sends a photo frame.
  void save(std::string_view bytes);
  /// Dropped while no connection is open.
  void sendData(std::string_view bytes);

 private:
  void poll();
  void receive(std::string_view bytes);

  platform::Log& log_;
  int port_;
  std::vector<std::unique_ptr<platform::TcpClient>> attempts_;
  bool has_connected_ = false;
  std::unique_ptr<platform::TcpClient> _socket;
  FrameReader reader_;
  /// Not the frame clock: the tool must be answered in the pause too.
  platform::Timer polling_;
};

}  // namespace shell
