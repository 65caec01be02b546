/*
 * Runs the curl-backed client against a loopback server and checks what reaches the callbacks. A
 * request moves on while the client is polled, so a test starts one, keeps its handle alive and
 * then calls finish_requests or its own poll loop. Failures are read from the response's error
 * text, and the server's record of requests shows what was really sent.
 */
#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/net/curl_http.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using test_support::finish_requests;
using testing::HasSubstr;

class CurlHttp : public testing::Test {
 protected:
  // The handle stays in a local until polling is over, because a dropped request gets no callback.
  // If no callback came, result.value() throws.
  HttpResponse fetch(const std::string& url) {
    std::optional<HttpResponse> result;
    const HttpRequest request = http->get(url, [&](const auto& response) { result = response; });
    EXPECT_FALSE(result) << "called back outside poll()";
    finish_requests(*http);
    EXPECT_FALSE(request.pending());
    return result.value();
  }

  test_support::LoopbackServer server;
  Log log{[](std::string_view) {}};
  std::unique_ptr<Http> http = make_curl_http(log, {.max_body_bytes = 1000});
};

TEST_F(CurlHttp, GetsBytesThroughARedirect) {
  // The explicit length 3 keeps the zero byte and what follows it; without it the string would end
  // after the a.
  const std::string bytes("a\0\xff", 3);
  server.redirect("/old", "/new");
  server.reply("/new", bytes);
  const HttpResponse response = fetch(server.url("/old"));
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.body, bytes);
}

TEST_F(CurlHttp, PostsEncodedFields) {
  // A space must become %20, a plus %2B, and ž its two UTF-8 bytes, C5 BE; the tilde stays as it
  // is.
  const HttpRequest request =
      http->post(server.url("/stats"), {{"id", "a&b=c d"}, {"ž", "+~"}}, [](const auto&) {});
  finish_requests(*http);
  EXPECT_EQ(server.requests().at(0).method, "POST");
  EXPECT_EQ(server.requests().at(0).body, "id=a%26b%3Dc%20d&%C5%BE=%2B~");
}

TEST_F(CurlHttp, EveryFailureComesBackAsAnError) {
  const test_support::TempDir dir;
  const std::string local_file = "file://" + dir.write("secret", "secret").string();
  server.reply("/large", std::string(1001, 'x'));
  server.redirect("/local", local_file);
  server.redirect("/circle", "/circle");
  const std::pair<std::string, const char*> cases[] = {
      {server.url("/absent"), "404"},
      {server.url("/large"), "larger"},
      {server.url("/circle"), "redirects"},
      {server.url("/local"), "protocol"},
      {local_file, "protocol"},
      {"http://127.0.0.1:1/", "connect"},
      {"", "URL"},
  };
  for (const auto& [url, cause] : cases) EXPECT_THAT(fetch(url).error, HasSubstr(cause)) << url;

  http = make_curl_http(log, {.timeout_ms = 20});
  server.hang("/slow");
  EXPECT_THAT(fetch(server.url("/slow")).error, HasSubstr("Timeout"));
}

TEST_F(CurlHttp, ADroppedRequestIsNeverCalledBack) {
  server.hang("/slow");
  HttpRequest slow = http->get(server.url("/slow"), [](const auto&) { ADD_FAILURE(); });
  while (server.requests().empty()) http->poll();
  EXPECT_TRUE(http->busy());
  // The server has seen the request by now, so this cancels one in flight.
  slow.cancel();
  EXPECT_FALSE(http->busy());

  // Both fail in the same poll, and whichever is told first drops both.
  int calls = 0;
  std::vector<HttpRequest> owned;
  owned.reserve(2);
  for (int i = 0; i < 2; ++i) {
    owned.push_back(http->get("", [&](const auto&) {
      // This destroys the handle of the callback that is running, so the client must keep the
      // function alive until it returns.
      owned.clear();
      ++calls;
    }));
  }
  finish_requests(*http);
  EXPECT_EQ(calls, 1);
}

// A test stuck on a request ends in a clear failure, long before the test runner's time-out.
TEST_F(CurlHttp, WaitingForAStuckRequestGivesUp) {
  server.hang("/slow");
  const HttpRequest slow = http->get(server.url("/slow"), [](const auto&) { ADD_FAILURE(); });
  EXPECT_THAT([&] { finish_requests(*http, std::chrono::milliseconds(50)); },
              testing::ThrowsMessage<Error>(HasSubstr("unfinished after 50 ms")));
}

TEST_F(CurlHttp, ACallbackMayStartAnotherRequestAndFail) {
  HttpRequest request;
  // The new handle replaces the one being answered. The throw is counted by the log rather than
  // leaving finish_requests, which goes on until /second is done too.
  request = http->get(server.url("/first"), [&](const auto&) {
    request = http->get(server.url("/second"), [](const auto&) {});
    throw Error("in the callback");
  });
  finish_requests(*http);
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(log.script_errors(), 1);
}

}  // namespace
}  // namespace platform
