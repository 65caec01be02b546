/*
 * Runs an HTTP server on a thread of its own and answers with whatever the test has set for a
 * path, noting each request. The test's thread and the server's handlers meet only in `State`,
 * where one mutex guards the replies, the requests and the stop flag. `finish_requests` is the
 * client's side: it polls until nothing is pending or the time is up.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/error.h"
#include "platform/net/http.h"
#include "platform/runtime.h"

namespace test_support {

struct LoopbackServer::State {
  struct Reply {
    // A path that nobody has set is answered with this status.
    int status = 404;
    std::string body;
    std::string location;
    bool hangs = false;
  };

  void set(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
  }

  // Runs on the server's side, while the test may be changing replies. The request is noted before
  // any waiting, so one that hangs can already be seen in `requests`.
  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method,
                        request.path,
                        request.target,
                        request.body,
                        {request.params.begin(), request.params.end()}});
    // A copy, because the wait below gives up the mutex and `set` could then replace the entry.
    const Reply reply = replies[request.path];
    // The condition is tested before sleeping and after each wake-up, so a stop that came earlier
    // is not missed. The hung request is then answered like any other.
    if (reply.hangs) stop_signal.wait(lock, [this] { return stopping; });
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable stop_signal;
  bool stopping = false;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  const auto answer = [this](const auto& request, auto& response) {
    state_->answer(request, response);
  };
  server.Get(".*", answer).Post(".*", answer);
  // An idle connection would hold up the destructor.
  server.set_keep_alive_max_count(1);
  // The system picks a free port. Binding before the thread starts means that `host` can name the
  // port as soon as the constructor is done.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw platform::Error("no free loopback port");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop that comes before the server runs is lost.
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag changes under the mutex, so that the change cannot fall between a handler's test of
    // it and its going to sleep.
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  // Hung answers have to be woken before the join, which would otherwise wait for them without
  // end.
  state_->stop_signal.notify_all();
  state_->server.stop();
  state_->thread.join();
}

// A later call for the same path replaces the whole earlier reply, including a redirect or a hang.
void LoopbackServer::reply(const std::string& path, std::string body, int status) {
  state_->set(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
  state_->set(path, {.status = 302, .location = std::move(location)});
}

void LoopbackServer::hang(const std::string& path) { state_->set(path, {.hangs = true}); }

std::string LoopbackServer::host() const { return "127.0.0.1:" + std::to_string(state_->port); }

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  // The list is copied under the lock, so the caller can read it while further requests come in.
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

namespace {

// Calls `poll` until `busy` is false, and fails clearly when that takes longer than `give_up`.
template <typename Poll, typename Busy>
void poll_until_done(Poll poll, Busy busy, std::chrono::milliseconds give_up) {
  // A steady clock, so that setting the system's time neither shortens nor lengthens the wait.
  const auto end = std::chrono::steady_clock::now() + give_up;
  // Polls once before asking whether anything is pending. When that is enough, it returns without
  // sleeping.
  for (poll(); busy(); poll()) {
    if (std::chrono::steady_clock::now() > end) {
      throw platform::Error(
          fmt::format("requests still unfinished after {} ms; gave up", give_up.count()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

void finish_requests(platform::Http& http, std::chrono::milliseconds give_up) {
  poll_until_done([&http] { http.poll(); }, [&http] { return http.busy(); }, give_up);
}

void finish_requests(platform::Runtime& runtime, std::chrono::milliseconds give_up) {
  const auto poll = [&runtime] {
    runtime.http->poll();
    runtime.pictures.poll();
  };
  // Both have to be idle: a request may be finished while a picture is still being worked on.
  const auto busy = [&runtime] { return runtime.http->busy() || runtime.pictures.busy(); };
  poll_until_done(poll, busy, give_up);
}

}  // namespace test_support
