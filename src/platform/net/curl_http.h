#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/log.h"
#include "platform/net/http.h"

namespace platform {

struct HttpLimits {
  std::size_t max_body_bytes = 8 << 20;
  /// Real time, for the whole transfer.
  int timeout_ms = 15'000;
};

/// The real network: http and https only, also after redirects. Callbacks run under `log.guard`.
/// It costs nothing until the first request.
std::unique_ptr<Http> make_curl_http(Log& log, HttpLimits limits = {});

}  // namespace platform
