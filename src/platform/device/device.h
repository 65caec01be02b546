#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/picture.h"
#include "platform/device/ad_networks.h"
#include "platform/device/system_info.h"

namespace platform {

class Runtime;

/// Alerts, and the ways out of the app.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  /// With one or two buttons; `answered` gets the index of the one pressed.
  virtual void alert(const std::string& title, const std::string& message,
                     const std::vector<std::string>& buttons,
                     std::function<void(int)> answered = {}) = 0;
  virtual void open_store_page(const std::string& app_id) = 0;
  virtual void open_in_browser(const std::string& url) = 0;
};

/// Where pictures are saved. Both ways throw Error when they fail.
class Gallery {
 public:
  virtual ~Gallery() = default;

  virtual bool has_album() const = 0;
  virtual void add_to_album(const Picture& picture) = 0;
  virtual void offer_file(const std::string& bytes) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual bool supported() const = 0;
  virtual void create_tracker(const std::string& property_id) = 0;
  virtual void send_screen_view(const std::string& name) = 0;
};

struct ShareEvent {
  enum class Kind {
    kLoggedIn,
    kLoggedOut,
    kLoginCancelled,
    kLoginFailed,
    kRequestFailed,
    kRawResponse,
    kAdvertisingId,
    kDialogCancelled,
    kDialogFailed,
    kDialogFinished,
    kMail,
    kTweet,
    kGenericShare
  };

  Kind kind;
  std::string text;
  /// Of a raw response.
  std::string graph_path;
  std::optional<std::vector<std::string>> friends;
};

class ShareExtension {
 public:
  virtual ~ShareExtension() = default;

  std::function<void(const ShareEvent&)> listener;

  virtual bool supported() const = 0;
  virtual void create() = 0;
  virtual bool facebook_supported() const = 0;
  virtual void init_facebook(const std::string& app_id, const std::string& suffix) = 0;
  virtual bool logged_in() const = 0;
  virtual void log_in(const std::string& read_permission) = 0;
  virtual void post_photo(const std::string& caption, const Picture& picture) = 0;
};

/// The services of a phone.
struct Device {
  SystemInfo system;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<Gallery> gallery;
  std::unique_ptr<AdMob> admob;
  std::unique_ptr<BaiduAds> baidu;
  std::unique_ptr<Baitong> baitong;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<ShareExtension> share;
};

/// What a desktop has in their place: alerts and plain adverts drawn in the window, the user's
/// browser and pictures folder, and a line in the log for what it can't send.
Device make_desktop_device(Runtime& runtime);

}  // namespace platform
