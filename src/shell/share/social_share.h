#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/context.h"

namespace shell {

/// Posts pictures to Facebook through the device's share extension.
class SocialShare {
 public:
  explicit SocialShare(Context& context) : context_(context), extension_(*context.device.share) {}

  /// Until this has found the extension, posts and logins do nothing.
  void init();
  /// Logs in first where needed. `callback` runs when the service has answered or failed.
  void postPhotoFacebook(std::string message, const platform::Picture& picture,
                         std::function<void()> callback);
  /// Starts a login or, when logged in, posts the picture with the last caption.
  void loginFacebook(const platform::Picture& picture);

 private:
  bool set_up() const { return extension_.listener != nullptr; }
  void hear(const platform::ShareEvent& event);
  void hear_response(const platform::ShareEvent& response) const;
  void log(const std::string& line) const { context_.trace("[SocialShare] " + line); }

  Context& context_;
  platform::ShareExtension& extension_;
  std::string shareMessage;
  std::optional<platform::Picture> waiting_for_login_;
  std::function<void()> callback_;
};

}  // namespace shell
