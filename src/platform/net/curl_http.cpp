/*
 * Runs HTTP transfers on libcurl's multi interface, with no thread of its own: they move on inside
 * `poll`. A request becomes a job that pairs the caller's `Transfer` with a `Download`, whose easy
 * handle joins the one shared `Multi`. Each poll drops cancelled jobs, lets libcurl work on the
 * rest, marks those that finished and then runs their callbacks. A `Download` uses the `Multi`
 * until its own destructor has run, so the `Multi` must outlive them all.
 */
#include "platform/net/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>

#include "platform/core/error.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

/// libcurl's global state and the handle that drives all transfers.
class Multi {
 public:
  Multi() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("cannot start libcurl");
    handle_ = curl_multi_init();
  }
  ~Multi() {
    curl_multi_cleanup(handle_);
    curl_global_cleanup();
  }
  Multi(const Multi&) = delete;
  Multi& operator=(const Multi&) = delete;

  CURLM* handle() const { return handle_; }

 private:
  CURLM* handle_;
};

/// One transfer, from its start to its response.
class Download {
 public:
  // Only sets the transfer up; traffic starts with the next `poll`. If the handle can't be added,
  // the download ends here and the next poll reports that failure like any other.
  Download(const Multi& multi, const std::string& url, const std::optional<FormFields>& form,
           const HttpLimits& limits)
      : multi_(multi), easy_(curl_easy_init()), max_bytes_(limits.max_body_bytes) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout_ms));
    // Without this, dropping a transfer waits for its name look-up.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Download::receive);
    // libcurl keeps this address for `receive` and `of`, so a `Download` must never move. That is
    // why jobs hold it by pointer.
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // The encoded form is a temporary that dies with this statement, so libcurl has to take its
    // own copy. An empty form still makes the request a POST.
    if (form) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, encode_form(*form).c_str());
    if (curl_multi_add_handle(multi_.handle(), easy_) != CURLM_OK) end(CURLE_FAILED_INIT);
  }
  ~Download() {
    curl_multi_remove_handle(multi_.handle(), easy_);
    curl_easy_cleanup(easy_);
  }
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  static Download& of(CURL* easy) {
    char* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return *reinterpret_cast<Download*>(self);
  }

  void end(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // A transfer that broke off loses its partial body, while a reply with a bad status keeps its
    // body beside the error. The division keeps the hundreds: 204 gives 2 and passes, 304 gives 3
    // and is an error.
    if (result != CURLE_OK) {
      response_.body.clear();
      response_.error = result == CURLE_WRITE_ERROR
                            ? fmt::format("the reply is larger than {} bytes", max_bytes_)
                            : curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      response_.error = fmt::format("HTTP status {}", status);
    }
    ended_ = true;
  }

  bool ended() const { return ended_; }
  const HttpResponse& response() const { return response_; }

 private:
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<Download*>(context);
    // Taking fewer bytes than offered makes libcurl stop with `CURLE_WRITE_ERROR`, which `end`
    // reports as too large. With the default limit, a body of exactly 8,388,608 bytes passes and
    // one more byte ends it.
    if (self.response_.body.size() + count > self.max_bytes_) return 0;
    self.response_.body.append(bytes, count);
    return count;
  }

  const Multi& multi_;
  CURL* easy_;
  std::size_t max_bytes_;
  HttpResponse response_;
  bool ended_ = false;
};

class CurlHttp : public Http {
 public:
  CurlHttp(Log& log, HttpLimits limits) : log_(log), limits_(limits) {}

  void poll() override {
    jobs_.remove_if([](const Job& job) { return job.transfer.done.expired(); });
    if (jobs_.empty()) return;
    move_transfers_on();
    // A callback may start and cancel requests.
    for (const Job& job : take_ended()) {
      // `finish` looks at the request again, so a callback that cancels another request of this
      // same batch still keeps that one from being called.
      log_.guard([&] { job.transfer.finish(job.download->response()); });
    }
  }

  bool busy() const override {
    // A cancelled job stays in the list until the next poll, so the list's length alone would say
    // too much.
    return std::ranges::any_of(jobs_, [](const Job& job) { return !job.transfer.done.expired(); });
  }

 private:
  struct Job {
    Transfer transfer;
    std::unique_ptr<Download> download;
  };

  void start(Transfer transfer) override {
    if (!multi_) multi_ = std::make_unique<Multi>();
    auto download = std::make_unique<Download>(*multi_, transfer.url, transfer.form, limits_);
    jobs_.push_back({std::move(transfer), std::move(download)});
  }

  void move_transfers_on() {
    int count = 0;
    curl_multi_perform(multi_->handle(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle(), &count)) {
      if (message->msg == CURLMSG_DONE)
        Download::of(message->easy_handle).end(message->data.result);
    }
  }

  std::list<Job> take_ended() {
    std::list<Job> ended;
    for (auto next = jobs_.begin(); next != jobs_.end();) {
      // The iterator steps on before the splice, because afterwards the node belongs to `ended`
      // and would lead through that list instead. Jobs keep the order in which they started.
      const auto job = next++;
      if (job->download->ended()) ended.splice(ended.end(), jobs_, job);
    }
    return ended;
  }

  Log& log_;
  HttpLimits limits_;
  // Must stay above `jobs_`: members die in reverse order, and each download takes its handle out
  // of this one.
  std::unique_ptr<Multi> multi_;
  std::list<Job> jobs_;
};

}  // namespace

std::unique_ptr<Http> make_curl_http(Log& log, HttpLimits limits) {
  return std::make_unique<CurlHttp>(log, limits);
}

}  // namespace platform
