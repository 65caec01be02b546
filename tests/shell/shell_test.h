#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/services.h"
#include "shell/shell.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace shell {

/// The shell round an empty game, in an application directory that a test may change before
/// `start`.
class ShellTest : public testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  /// Starts the shell anew, on the same data folder; nothing has run yet.
  void start();
  /// The same, and on until the game is ready and every request has been answered.
  void boot();
  /// Lets time pass, and the network keep up with it.
  void frames(int count);
  void tap(const platform::DisplayObject& object);
  void write(const std::string& name, std::string_view bytes) const;
  /// Points these server settings at `server`.
  void serve(std::initializer_list<std::string_view> settings) const;
  int count_logged(std::string_view part) const;

  Services& services() { return shell->services(); }
  platform::Clip* on_stage(std::string_view path) const { return runtime->stage->find(path); }

  test_support::TempDir folder;
  test_support::LoopbackServer server;
  std::string language = "en";
  /// May replace the device's services.
  std::function<void(platform::Device&)> equip = [](platform::Device&) {};
  std::vector<std::string> logged;
  platform::Log log;
  std::unique_ptr<platform::Painter> painter;
  std::optional<platform::Runtime> runtime;
  std::optional<Shell> shell;
  platform::Clip* game = nullptr;
};

}  // namespace shell
