#pragma once

#include <string>

#include "shell/services.h"

/// What a game may call.
namespace shell {

/// Asks for an interstitial; an empty id is the managed id.
void showAD(Services& shell, const std::string& id = {});
void showPopup(Services& shell, const std::string& id = {});
/// Opens the promotion window.
void promote(Services& shell);
/// Hides a button until cross promotion is available. A click then promotes or, for any other type,
/// asks for an interstitial.
void sdk_manage(Services& shell, platform::DisplayObject& object,
                const std::string& type = "promotion");
void trackView(Services& shell, const std::string& page);

namespace SDKAPI {
/// Registers the methods and properties of `qvapi`.
void setup(Services& shell);
}  // namespace SDKAPI

namespace NameUtil {
/// "menu.btn": the names from below the stage's own child down to the object.
std::string displayObjectToString(const platform::DisplayObject* object);
}  // namespace NameUtil

}  // namespace shell
