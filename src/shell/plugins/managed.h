/*
 * Keeps weak handles to display objects and switches their visibility together, running the show
 * or hide callback to match. An object added later takes on the current visibility at once, and
 * one that has been destroyed is skipped.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace shell {

/// Buttons that stay hidden until cross promotion is available.
class Managed {
 public:
  using Callback = std::function<void()>;

  /// False when the object was registered already; it then keeps its first callbacks.
  bool add(platform::DisplayObject& object, Callback onShow = {}, Callback onHide = {}) {
    // weak_from_this() gives an empty handle unless a shared_ptr already owns the object, so add()
    // can't be called from the object's constructor.
    boxes.push_back(object.weak_from_this());
    std::pair callbacks(std::move(onShow), std::move(onHide));
    const bool added = managedMap.try_emplace(boxes.back(), std::move(callbacks)).second;
    object.set_visible(defaultVisibility);
    if (added) tell(boxes.back());
    return added;
  }

  void updateAll(bool visible) {
    defaultVisibility = visible;
    // A copy is walked because a callback may call add(), which can reallocate boxes.
    for (const Handle& box : std::vector(boxes)) {
      const auto object = box.lock();
      if (!object) continue;
      object->set_visible(visible);
      tell(box);
    }
  }

 private:
  using Handle = std::weak_ptr<platform::DisplayObject>;

  void tell(const Handle& box) const {
    const auto& [onShow, onHide] = managedMap.at(box);
    if (const Callback& callback = defaultVisibility ? onShow : onHide) callback();
  }

  bool defaultVisibility = false;
  std::vector<Handle> boxes;
  std::map<Handle, std::pair<Callback, Callback>, std::owner_less<>> managedMap;
};

}  // namespace shell
