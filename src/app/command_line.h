#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <filesystem>

#include "app/folders.h"
#include "app/window_settings.h"
#include "platform/core/error.h"

namespace app {

/// What every program's main() does: reads its options, and turns any failure into one line on
/// standard error and a non-zero exit code.
class CommandLine : public CLI::App {
 public:
  CommandLine(std::string name, std::string description)
      : CLI::App(std::move(description), std::move(name)) {
    set_version_flag("--version", get_name() + " " TUNDRAFOX_VERSION);
    add_option("--app-dir", app_dir, "Folder of the art, clips, levels, sounds and settings");
    add_option("--data-dir", data_dir, "Folder for saved progress and logs");
  }

  /// `--window`, a size such as 1280x720, refused as it is read when it is none.
  CLI::Option* add_window_option(std::string& size, std::string description) {
    const auto check = [](const std::string& text) {
      try {
        read_window_size(text);
        return std::string();
      } catch (const platform::Error& error) {
        return std::string(error.what());
      }
    };
    return add_option("--window", size, std::move(description))
        ->check(CLI::Validator(check, ""))
        ->type_name("WIDTHxHEIGHT");
  }

  template <typename Program>
  int run(int argc, char** argv, Program program) {
    try {
      parse(argc, argv);
      return program();
    } catch (const CLI::Success& request) {
      return exit(request);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", get_name().c_str(), error.what());
      return 1;
    }
  }

  std::filesystem::path app_dir = default_app_dir();
  std::filesystem::path data_dir = default_data_dir();
};

}  // namespace app
