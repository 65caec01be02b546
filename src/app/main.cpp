#include <random>

#include "app/command_line.h"
#include "app/window_loop.h"
#include "platform/core/error.h"

int main(int argc, char** argv) {
  app::CommandLine line("tundrafox", "A dinosaur, a harbour town, and sixteen days to eat it.");
  return line.run(argc, argv, [&] {
    platform::Log log;
    platform::Window window("Tundrafox", platform::kDesignSize, platform::Window::Mode::kShown);
    try {
      app::App app(log,
                   {.app_dir = line.app_dir,
                    .data_dir = line.data_dir,
                    .seed = std::random_device()(),
                    .audio = platform::open_audio_device(log)},
                   window.painter());
      return run_in_window(app, window);
    } catch (const platform::Error& error) {
      // Such as a second copy on one data folder: started from a menu, it would vanish unexplained.
      window.show_failure(error.what());
      throw;
    }
  });
}
