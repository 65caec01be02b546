/*
 * Puts together the Device for a desktop run. Analytics and sharing report themselves as
 * supported, but their requests end in a log line and, for sharing, a failure event. The adverts
 * are added once the rest of the device exists.
 */
#include "platform/device/desktop.h"

#include "platform/runtime.h"

namespace platform {
namespace {

// Keeps a reference to the log, so the log must outlive it.
class LoggedAnalytics : public Analytics {
 public:
  explicit LoggedAnalytics(const Log& log) : log_(log) {}

  bool supported() const override { return true; }
  void create_tracker(const std::string&) override {}
  void send_screen_view(const std::string& name) override {
    log_.write("no analytics service here; screen view not sent: " + name);
  }

 private:
  const Log& log_;
};

// Nobody can log in, so nothing is ever posted.
class LoggedShare : public ShareExtension {
 public:
  explicit LoggedShare(const Log& log) : log_(log) {}

  bool supported() const override { return true; }
  void create() override {}
  bool facebook_supported() const override { return true; }
  void init_facebook(const std::string&, const std::string&) override {}
  bool logged_in() const override { return false; }
  void log_in(const std::string&) override {
    // The failure reaches the listener before `log_in` returns, so a listener must be ready for an
    // event in the middle of its own call.
    refuse(ShareEvent::Kind::kLoginFailed, "not logged in");
  }
  void post_photo(const std::string&, const Picture&) override {
    refuse(ShareEvent::Kind::kRequestFailed, "not posted");
  }

 private:
  // Logs first, so the line is there even when no listener is set.
  void refuse(ShareEvent::Kind kind, const std::string& outcome) const {
    log_.write("no sharing service here; " + outcome);
    if (listener) listener({kind, outcome});
  }

  const Log& log_;
};

}  // namespace

// The parts keep references into `runtime`, which must therefore outlive the device.
Device make_desktop_device(Runtime& runtime) {
  Device device{.system = read_system_info(),
                .dialogs = make_desktop_dialogs(runtime),
                .gallery = make_desktop_gallery(runtime),
                .analytics = std::make_unique<LoggedAnalytics>(runtime.log),
                .share = std::make_unique<LoggedShare>(runtime.log)};
  add_desktop_adverts(runtime, device);
  return device;
}

}  // namespace platform
