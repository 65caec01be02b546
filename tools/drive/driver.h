#pragma once

#include <iosfwd>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/app.h"
#include "drive/player/test_player.h"

namespace drive {

/// The whole app without a window, on simulated time, steered by lines of text. docs/driver.md
/// lists the commands.
class Driver {
 public:
  /// `routes` is the folder of the test player's hints; by default the one beside the assets.
  Driver(platform::Log& log, platform::RuntimeOptions options, std::filesystem::path routes = {},
         Pace pace = {});

  /// Lets the app start up to its menu, then goes straight into a level.
  void start_level(int level);
  /// One line of JSON; a bad command gives {"error": …} and changes nothing.
  std::string answer(const std::string& command);
  app::App& app() { return app_; }

 private:
  nlohmann::json run(std::istream& words);
  void act(const std::string& verb, std::istream& words);
  void pass_frames(int count);
  /// Null unless a level is on that is neither won nor failed.
  const game::Game* level_in_play();
  void autoplay(int frames, bool stars);

  std::unique_ptr<platform::Painter> painter_;
  app::App app_;
  std::filesystem::path routes_;
  Pace pace_;
  /// Kept between commands, so that a go can be played in stretches.
  std::optional<TestPlayer> player_;
};

}  // namespace drive
