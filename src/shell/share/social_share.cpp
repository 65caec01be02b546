/*
 * Carries a photo post through a possible login. postPhotoFacebook() keeps the caption and
 * callback and, when logged out, the picture, then starts a login; hear() gets the extension's
 * events, repeats the post once login succeeds and runs the callback when an attempt ends.
 */
#include "shell/share/social_share.h"

#include <fmt/format.h>

#include <utility>

namespace shell {

using Kind = platform::ShareEvent::Kind;

void SocialShare::init() {
  if (!extension_.supported()) return log("sharing is not supported on this platform");
  extension_.create();
  // An exception here, such as one from the settings lookup, is only logged, so the listener below
  // is still installed and posts stay enabled.
  try {
    const std::string FACEBOOK_APP_ID = context_.runtime.settings.get("facebook_app_id");
    if (extension_.facebook_supported()) {
      extension_.init_facebook(FACEBOOK_APP_ID, "");
    } else {
      log("warning: Facebook is not supported on this device");
    }
  } catch (const std::exception& error) {
    log(error.what());
  }
  extension_.listener = std::bind_front(&SocialShare::hear, this);
}

void SocialShare::postPhotoFacebook(std::string message, const platform::Picture& picture,
                                    std::function<void()> callback) {
  callback_ = std::move(callback);
  shareMessage = std::move(message);
  if (!set_up()) return;
  if (!extension_.logged_in()) waiting_for_login_ = picture;
  loginFacebook(picture);
}

void SocialShare::loginFacebook(const platform::Picture& picture) {
  if (!set_up()) return;
  if (!extension_.logged_in()) return extension_.log_in("public_profile");
  extension_.post_photo(shareMessage, picture);
}

void SocialShare::hear(const platform::ShareEvent& event) {
  // Taken out, so that a later login doesn't post it again.
  if (event.kind == Kind::kLoggedIn && waiting_for_login_) {
    // The caption and callback are passed as copies, since the call assigns to those same members.
    return postPhotoFacebook(shareMessage, *std::exchange(waiting_for_login_, {}), callback_);
  }
  // A failed or cancelled login drops the picture, or an unrelated later login would post it.
  if (event.kind == Kind::kLoginFailed || event.kind == Kind::kLoginCancelled)
    waiting_for_login_.reset();
  const bool ends_post = event.kind == Kind::kLoginFailed || event.kind == Kind::kRequestFailed ||
                         event.kind == Kind::kRawResponse || event.kind == Kind::kAdvertisingId;
  // The callback runs from a copy because it may start another post, which replaces callback_.
  if (const auto callback = callback_; ends_post && callback) callback();
  if (event.kind == Kind::kRawResponse) return hear_response(event);
  log(event.text);
}

void SocialShare::hear_response(const platform::ShareEvent& response) const {
  if (!response.friends) return log(response.graph_path + " " + response.text);
  if (response.graph_path == "me/friends")
    return log(fmt::format("{}", fmt::join(*response.friends, ", ")));
  if (response.graph_path != "me")
    context_.device.dialogs->alert("Thank You!", "Share Successfully", {"OK"});
  log(response.text);
}

}  // namespace shell
