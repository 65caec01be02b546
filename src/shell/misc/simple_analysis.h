#pragma once

#include <string>

#include "shell/context.h"

namespace shell {

/// Counts the app's starts, and tells the statistics server of those it hasn't acknowledged.
class SimpleAnalysis {
 public:
  explicit SimpleAnalysis(Context& context) : context_(context) {}

  /// Counts this start and sends the request.
  void setAnalytics(const std::string& id, const std::string& suffix);
  bool newUser() const { return SO && SO->get_flag("newUser").value_or(false); }
  int playTimes() const { return counter("playTimes"); }

 private:
  int counter(std::string_view key) const { return SO ? SO->get_int(key).value_or(0) : 0; }
  void count_start();
  void hear(const platform::HttpResponse& reply);

  Context& context_;
  /// The store of the counters.
  platform::Store* SO = nullptr;
  std::string APP_ID;
  platform::HttpRequest request_;
};

}  // namespace shell
