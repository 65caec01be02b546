#include "platform/core/log.h"

#include <fmt/core.h>

#include <cstdio>

namespace platform {

Log::Log()
    : sink_([](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      }) {}

Log::Log(Sink sink) : sink_(std::move(sink)) {}

void Log::write(std::string_view line) const { sink_(line); }

void Log::script_error(std::string_view what) {
  ++script_errors_;
  write(fmt::format("script error: {}", what));
  if (error_sink_) error_sink_(what);
}

}  // namespace platform
