#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Http;
class Runtime;
}  // namespace platform

namespace test_support {

/// An HTTP server on a free loopback port. A path without a reply gives 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// The path and query as they were sent.
    std::string target;
    std::string body;
    /// The decoded query and form fields.
    std::map<std::string, std::string> fields;
  };

  LoopbackServer();
  ~LoopbackServer();

  void reply(const std::string& path, std::string body, int status = 200);
  void redirect(const std::string& path, std::string location);
  /// Takes the request and never answers.
  void hang(const std::string& path);

  /// "127.0.0.1:PORT".
  std::string host() const;
  std::string url(const std::string& path) const { return "http://" + host() + path; }
  /// What has arrived so far, in order.
  std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Far beyond any request of a test, yet well within the test's own time-out.
inline constexpr std::chrono::milliseconds kGiveUp{30'000};

/// Polls until no request is left, those made by callbacks included; an `Error` past `give_up`.
void finish_requests(platform::Http& http, std::chrono::milliseconds give_up = kGiveUp);
/// The same, and the decoding of the pictures that they bring.
void finish_requests(platform::Runtime& runtime, std::chrono::milliseconds give_up = kGiveUp);

}  // namespace test_support
