#pragma once

#include <string>

#include "shell/context.h"

namespace shell {

/// Screen views for the web-analytics service.
class Tracker {
 public:
  explicit Tracker(Context& context) : context_(context) {}

  /// Without a property id there is no tracker, and views are only logged.
  void initialize(const std::string& property_id) {
    if (property_id.empty() || !context_.device.analytics->supported()) return;
    tracker = context_.device.analytics.get();
    tracker->create_tracker(property_id);
  }

  void trackView(const std::string& page) const {
    if (tracker) tracker->send_screen_view(page);
    context_.trace("[GA]:" + page);
  }

 private:
  Context& context_;
  platform::Analytics* tracker = nullptr;
};

}  // namespace shell
