#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The text with control characters, broken UTF-8, format and bidi controls and line separators
/// written as escapes (`\x1b`, `\u009b`, `\u202e`), and each backslash doubled, so that outside
/// text can neither end a log line, turn what follows, drive a terminal nor forge an escape. Tabs
/// and other UTF-8 stay.
std::string printable(std::string_view text);

/// The platform log, and the count of scripts and listeners that ended in an error.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  /// Writes to standard error.
  Log();
  explicit Log(Sink sink);

  /// Escapes the line (`printable`).
  void write(std::string_view line) const;
  /// A problem the player must hear of, such as a save that can't be read: written, and passed to
  /// the error sink too, but not counted as a script error.
  void report(std::string_view line) const;

  /// Runs a script or listener. An error is logged and counted, and ends only that call.
  template <typename Script>
  void guard(Script&& script) {
    try {
      script();
    } catch (const std::exception& error) {
      script_error(error.what());
    }
  }
  void script_error(std::string_view what);
  int script_errors() const { return script_errors_; }
  /// Has every such error reported there as well; an empty sink ends that.
  void report_errors_to(Sink sink) { error_sink_ = std::move(sink); }

 private:
  Sink sink_;
  Sink error_sink_;
  int script_errors_ = 0;
};

}  // namespace platform
