#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/render/window.h"
#include "support/temp_dir.h"

namespace app {
namespace {

// A level's art is rasterised on helper threads for a while after the level starts; an app that
// goes meanwhile takes the art with it, so it must first let go of the plan. The sanitizers see a
// helper that draws freed art.
TEST(ArtPlan, IsLetGoOfBeforeTheAppAndItsArtGo) {
  test_support::TempDir folder;
  platform::Log log{[](std::string_view) {}};
  platform::Window window("", {1920, 1080}, platform::Window::Mode::kHeadless);
  App app(log, {.app_dir = "assets", .data_dir = folder.path()}, window.painter());
  app.runtime().stage->set_window_size(window.size());
  for (int frame = 0; !app.game_root() || app.game_root()->frame() != game::kMenuFrame; ++frame) {
    ASSERT_LT(frame, 24 * 20) << "no menu";
    app.runtime().simulate_frames(1);
  }
  app.game_root()->start_level_directly(6);
  app.runtime().simulate_frames(1);
  EXPECT_EQ(log.script_errors(), 0);
}

}  // namespace
}  // namespace app
