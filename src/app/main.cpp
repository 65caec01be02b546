/*
 * Starts the game in a window and gives its exit code. The options are parsed first; then the
 * stored placement is read, the command line is laid over it, and the window opens before the app
 * is built to draw through its painter. When the loop ends, the window's state is written back for
 * the next start.
 */
#include <random>

#include "app/command_line.h"
#include "app/window_loop.h"
#include "app/window_settings.h"
#include "platform/core/error.h"

namespace {

// A failed write is only logged, so it can't change the exit code of a finished game.
void keep_placement(const std::filesystem::path& file, const platform::Window& window,
                    const platform::Log& log) {
  try {
    app::write_window_placement(file, {window.windowed_size(), window.fullscreen()});
  } catch (const platform::Error& error) {
    log.write(error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line("tundrafox", "A dinosaur, a harbour town, and sixteen days to eat it.");
  bool fullscreen = false;
  std::string size;
  line.add_flag("--fullscreen", fullscreen, "Start full screen, at the desktop's own resolution");
  line.add_window_option(size, "Start in a window of this size, such as 1280x720");
  line.footer(
      "F11 or Alt+Enter switches full screen. The window's size and full screen are kept for the\n"
      "next start in window.txt in the data folder. The first start opens the largest window of\n"
      "the stage's shape, 5 : 3, that fits about 80 % of the display, and no smaller than\n"
      "800x480 on a display that holds that.");
  return line.run(argc, argv, [&] {
    platform::Log log;
    const std::filesystem::path settings = line.data_dir / app::kWindowFile;
    platform::Placement placement = app::read_window_placement(settings, log);
    // A size from the command line replaces the whole stored placement, its full screen too; only
    // the flag below can then turn that on.
    if (!size.empty()) placement = {.size = app::read_window_size(size)};
    placement.fullscreen = placement.fullscreen || fullscreen;
    platform::Window window("Tundrafox", placement, platform::Window::Mode::kShown, log);
    try {
      // Built after the window and so destroyed before it: the app's destructor still calls the
      // painter.
      app::App app(log,
                   {.app_dir = line.app_dir,
                    .data_dir = line.data_dir,
                    .seed = std::random_device()(),
                    .audio = platform::open_audio_device(log)},
                   window.painter());
      const int code = run_in_window(app, window);
      // While the data folder is still this copy's.
      keep_placement(settings, window, log);
      return code;
    } catch (const platform::Error& error) {
      // Such as a second copy on one data folder: started from a menu, it would vanish unexplained.
      window.show_failure(error.what());
      // Passed on so that run() prints it and returns 1.
      throw;
    }
  });
}
