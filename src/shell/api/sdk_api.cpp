/*
 * Connects a game's calls to the shell's services, through named qvapi methods and through plain
 * functions that reach the same services. setup registers each table entry as a closure over the
 * shell, which must therefore outlive the registrations. The handlers get loosely typed lists and
 * read them through one helper that supplies defaults.
 */
#include "shell/api/sdk_api.h"

#include "shell/util/strings.h"

namespace shell {
namespace {

using Arguments = QVAPI::Arguments;
using platform::DisplayObject;

// Gives the fallback both when the list is too short and when the value holds another type:
// set_joypad with no argument, or with the string "true", reads false and disables.
template <typename T>
T argument(const Arguments& arguments, std::size_t index, T fallback = {}) {
  const T* given = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
  return given ? *given : fallback;
}

void set_use_video(Services& shell, const Arguments& arguments) {
  if (argument<bool>(arguments, 0)) shell.adverts.preferVideo();
}

void show_advert(Services& shell, const Arguments& arguments) {
  showAD(shell, argument<std::string>(arguments, 0));
}

void show_promotion(Services& shell, const Arguments&) { promote(shell); }

void manage(Services& shell, const Arguments& arguments) {
  auto* object = argument<DisplayObject*>(arguments, 0);
  if (!object) throw platform::Error("sdk_manage needs a display object");
  const auto type = argument<std::string>(arguments, 1, "promotion");
  shell.context.trace(
      substitute("sdk_manage({0},{1})", {NameUtil::displayObjectToString(object), type}));
  if (!shell.managed.add(*object)) return;
  object->on(platform::event::kClick, "sdk_manage", [&shell, object, type] {
    shell.context.trace(substitute("managed obj({0}, clicked:type:{1})", {object->name, type}));
    // Calling by name honours a method registered later under it. showAD gets no id here, which
    // leads to the managed id.
    shell.qvapi.call(type == "promotion" ? "promote" : "showAD");
  });
}

void save_to_local(Services& shell, const Arguments&) {
  shell.share.snap(shell.screenshot());
  shell.share.saveLocal();
}

void set_joypad(Services& shell, const Arguments& arguments) {
  argument<bool>(arguments, 0) ? shell.joypads.enable() : shell.joypads.disable();
}

constexpr std::pair<const char*, void (*)(Services&, const Arguments&)> kMethods[] = {
    {"set_useVideoAD", set_use_video}, {"showAD", show_advert},
    {"promote", show_promotion},       {"sdk_manage", manage},
    {"saveToLocal", save_to_local},    {"set_joypad", set_joypad}};

}  // namespace

void showAD(Services& shell, const std::string& id) { shell.adverts.show(id); }

void showPopup(Services& shell, const std::string& id) { shell.qvapi.call("showAD", {id}); }

void promote(Services& shell) { shell.adverts.moregames(); }

void sdk_manage(Services& shell, DisplayObject& object, const std::string& type) {
  if (!shell.managed.add(object)) return;
  object.on(platform::event::kClick, "sdk_manage",
            [&shell, type] { type == "promotion" ? promote(shell) : showAD(shell); });
}

void trackView(Services& shell, const std::string& page) { shell.tracker.trackView(page); }

void SDKAPI::setup(Services& shell) {
  for (const auto& entry : kMethods) {
    shell.qvapi.addMethod(entry.first, [&shell, entry](const Arguments& arguments) {
      entry.second(shell, arguments);
      return QVAPI::Value();
    });
  }
  // Copies the method registered at this moment, so it has to follow the loop; replacing
  // "sdk_manage" later leaves "manage" as it was.
  shell.qvapi.addMethod("manage", std::string("sdk_manage"));
}

std::string NameUtil::displayObjectToString(const DisplayObject* object) {
  std::string path;
  for (; object; object = object->parent()) {
    // For stage, root, menu, btn the walk yields "btn", then "menu.btn", and stops at root. An
    // object off the stage is named up to its topmost ancestor.
    if (dynamic_cast<const platform::Stage*>(object->parent())) break;
    path = path.empty() ? object->name : object->name + "." + path;
  }
  return path;
}

}  // namespace shell
