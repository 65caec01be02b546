/*
 * Loads the game module once this wrapper is on the stage, then finishes the shell's start.
 * Loading is postponed through the scheduler, and the string table arrives by its own callback.
 */
#include "shell/frame02.h"

namespace shell {
namespace {

// The game module.
constexpr char content[] = "classes=GameRoot\nroot=GameRoot";
constexpr double kLoadingFrameRate = 60;

}  // namespace

frame02::frame02(Services& shell) : AppFrameBase(shell), domain_(context_.domain.child()) {
  on(platform::event::kAddedToStage, "frame02", [this] { load_game(); });
  shell.resources.getResAsync("strings.txt",
                              [this](Res& table) { context_.locale.initialize(table.data); });
}

void frame02::load_game() {
  // Being added to the stage again must not load the game twice.
  off(platform::event::kAddedToStage, "frame02");
  context_.scheduler.callLater([this] { loadHandler(); });
  context_.stage().frame_rate = kLoadingFrameRate;
}

void frame02::loadHandler() {
  try {
    add_child(*domain_.load(content).content);
  } catch (const std::exception& error) {
    // Leaves before gameReady, which is not to run for a game that failed to load.
    return context_.fail(error.what());
  }
  gameReady();
  initializeJoyPad();
}

}  // namespace shell
