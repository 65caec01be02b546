#pragma once

#include <functional>
#include <memory>

#include "platform/device/device.h"
#include "platform/runtime.h"

namespace shell {

struct Services;

/// The publisher shell. It plays its intro, starts the game and serves it for the life of the app.
/// It leaves listeners on the stage, so the runtime must not be run again once it is gone.
class Shell {
 public:
  /// Makes the game's root, given the game's one way to ask for an advert.
  using GameClass = std::function<platform::ClipPtr(std::function<void()> show_ad)>;

  /// Puts the entry on the stage; from there it runs by itself. Throws Error on bad content.
  Shell(platform::Runtime& runtime, platform::Device device, GameClass game);
  ~Shell();

  Services& services() { return *services_; }

 private:
  std::unique_ptr<Services> services_;
};

}  // namespace shell
