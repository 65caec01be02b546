#pragma once

#include <iosfwd>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/app.h"

namespace drive {

/// The whole app without a window, on simulated time, steered by lines of text. docs/driver.md
/// lists the commands.
class Driver {
 public:
  Driver(platform::Log& log, platform::RuntimeOptions options);

  /// Lets the app start up to its menu, then goes straight into a level.
  void start_level(int level);
  /// One line of JSON; a bad command gives {"error": …} and changes nothing.
  std::string answer(const std::string& command);
  app::App& app() { return app_; }

 private:
  nlohmann::json run(std::istream& words);
  void act(const std::string& verb, std::istream& words);
  void pass_frames(int count);

  std::unique_ptr<platform::Painter> painter_;
  app::App app_;
};

}  // namespace drive
