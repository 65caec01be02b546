/*
 * Runs the real game for tests inside a temporary asset folder, on simulated frames. Construction
 * brings the game to its menu; `open` then writes a level's text over the copied file of its day
 * and has the game load it, by way of `open_file` and `open_day`. A refused level shows only in
 * the scene and the log, so that is where `open` looks.
 */
#include "game/arena.h"

#include <fmt/core.h>

#include "game/level/factory.h"
#include "game/level/file/level_file.h"
#include "game/play/level_control.h"
#include "platform/storage/files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// The real assets, but with a folder of levels that a test may write to.
platform::RuntimeOptions app_in(const fs::path& folder) {
  // Absolute, because a relative link target would be resolved from the link's own folder.
  for (const auto& entry : fs::directory_iterator(fs::absolute("assets"))) {
    if (entry.path().filename() == "levels") {
      fs::copy(entry.path(), folder / "levels", fs::copy_options::recursive);
    } else {
      fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
  }
  return {.app_dir = folder, .data_dir = folder / "data"};
}

}  // namespace

std::string ArenaLevel::text() const {
  // Doubled braces are literal ones to fmt. The comma after `markers` is left out when there are
  // none, since JSON allows no empty element.
  return fmt::format(R"({{
    "counters": [{}], "back": [{}], "front": [{}], "backdrop": [],
    "markers": [
      {{ "name": "kopce1" }},
      {{ "chain": [[-150, 0], [350, 0], [350, 30], [-150, 30]] }},
      {{ "name": "ciel1_2", "at": [-100, -40], "size": [1, 100] }},
      {{ "name": "ciel1_3", "at": [300, -40], "size": [1, 100] }},
      {{ "name": "ciel1_1", "at": [280, -10], "size": [2, 20] }},
      {}{}
      {{ "name": "obj_tractor", "at": [0, -1] }},
      {{ "name": "ko1_04_hnacie1", "at": [0, -80], "size": 1.5 }},
      {{ "name": "ko1_04_hnacie2", "at": [3, -80], "size": 1.5 }},
      {{ "name": "ko1_04_hnacie3", "at": [6, -80], "size": 1.5 }},
      {{ "name": "gopce1" }}
    ] }})",
                     counters, back, front, markers, markers.empty() ? "" : ",");
}

// `log` writes into `logged` and `root` is created from `runtime`, so the members must stay
// declared in this order.
Arena::Arena()
    : log([this](std::string_view line) { logged.emplace_back(line); }),
      runtime(log, app_in(folder.path())),
      root(GameRoot::create(runtime, [] {})),
      game(root->game()) {
  runtime.stage->add_child(*root);
  frames_until([this] { return root->frame() == kMenuFrame; }, 2 * kMenuFrame);
}

Arena::~Arena() { EXPECT_EQ(log.script_errors(), 0) << testing::PrintToString(logged); }

void Arena::open(const ArenaLevel& level) {
  open_file(level.day, level.text());
  if (root->scene() != kGameScene) throw platform::Error(logged.back());
}

void Arena::open_file(int day, std::string_view text) {
  // Days count from 1, the table from 0. The text stays in the folder, so a later `open_day` of
  // that day reads it again.
  platform::write_file_atomically(level_path(runtime.app_dir, kLevelFrames[day - 1]), text);
  open_day(day);
}

void Arena::open_day(int day) {
  if (root->scene() == kGameScene) {
    game.session.levelka = day;
    rest_click2(game);
  } else {
    root->start_level_directly(day);
  }
}

bool Arena::frames_until(const std::function<bool()>& done, int most) {
  for (int frame = 0; frame < most && !done(); ++frame) frames(1);
  // Asked once more so that a condition met by the last permitted frame counts; `done` must bear
  // repeated calls.
  return done();
}

std::vector<BodyPtr> Arena::bodies(Tag meno) const {
  std::vector<BodyPtr> found = game.the_world->bodies();
  std::erase_if(found, [meno](const BodyPtr& body) { return record(body).meno != meno; });
  return found;
}

BodyPtr Arena::make(std::string_view key, Vec2 at, double angle) {
  BodyPtr body = objekt(game, at, angle, key);
  if (!body) throw platform::Error(fmt::format(R"("{}" makes nothing)", key));
  return body;
}

}  // namespace game
