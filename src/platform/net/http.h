#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/net/url.h"

namespace platform {

struct HttpResponse {
  /// 0 when no reply came.
  int status = 0;
  std::string body;
  /// Why it failed, in one line: no connection, a time-out, too large, a status outside 2xx.
  std::string error;

  bool ok() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Keeps a request going. Dropping or overwriting it cancels the request, so an owner that holds it
/// as a member is never called after its death.
class [[nodiscard]] HttpRequest {
 public:
  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<HttpCallback> done) : done_(std::move(done)) {}
  HttpRequest(HttpRequest&&) = default;
  HttpRequest& operator=(HttpRequest&&) = default;

  void cancel() { done_.reset(); }
  bool pending() const { return done_ && *done_; }

 private:
  std::shared_ptr<HttpCallback> done_;
};

/// HTTP that never blocks. A callback runs once, from `poll()`, for a failure too.
class Http {
 public:
  virtual ~Http() = default;

  HttpRequest get(std::string url, HttpCallback done) {
    return send({std::move(url), std::nullopt}, std::move(done));
  }
  HttpRequest post(std::string url, FormFields form, HttpCallback done) {
    return send({std::move(url), std::move(form)}, std::move(done));
  }

  /// Moves the transfers on and runs the callbacks of those that ended. Call it every frame.
  virtual void poll() = 0;
  /// Some callback is still to come.
  virtual bool busy() const = 0;

 protected:
  struct Transfer {
    std::string url;
    /// Makes it a POST.
    std::optional<FormFields> form;
    /// Expires when the request is cancelled.
    std::weak_ptr<HttpCallback> done;

    /// Runs the callback, unless the request was cancelled or has been finished.
    void finish(const HttpResponse& response) const {
      const auto callback = done.lock();
      if (callback && *callback) std::exchange(*callback, nullptr)(response);
    }
  };

  virtual void start(Transfer transfer) = 0;

 private:
  HttpRequest send(Transfer transfer, HttpCallback done) {
    auto callback = std::make_shared<HttpCallback>(std::move(done));
    transfer.done = callback;
    start(std::move(transfer));
    return HttpRequest(std::move(callback));
  }
};

}  // namespace platform
