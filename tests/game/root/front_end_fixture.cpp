/*
 * Drives the front end as a player would and reads back what came of it. Taps and swipes go in as
 * finger 0, while arrivals jump along the root's frames to the menu. Adverts are counted through a
 * hook, and saved values are read from the store's file.
 */
#include "front_end_fixture.h"

#include "game/play/level_control.h"

namespace game {

FrontEndTest::FrontEndTest() : front(root->front_end()) {
  front.showAD = [this] { ++adverts; };
}

bool FrontEndTest::in_view(std::string_view path) const {
  const platform::Rect stage = platform::Rect::between({}, platform::kDesignSize);
  // Only the middle must lie on the stage, so an item partly off it still counts.
  return root->find(path) && clip(path).visible() && stage.contains(middle_of(path));
}

void FrontEndTest::tap(Vec2 point) {
  runtime.input.finger_down(0, point);
  runtime.input.finger_up(0, point);
}

void FrontEndTest::tap(std::string_view path) {
  // A failed assertion leaves only this function, and the calling test runs on.
  ASSERT_TRUE(in_view(path)) << path;
  tap(middle_of(path));
}

void FrontEndTest::swipe(Vec2 from, double dx) {
  runtime.input.finger_down(0, from);
  for (int step = 1; step <= 4; ++step) {
    // A dx of 200 moves the finger 50 further on each of the four frames.
    runtime.input.finger_move(0, from + Vec2{dx * step / 4, 0});
    frames(1);
  }
  runtime.input.finger_up(0, from + Vec2{dx, 0});
  seconds(1);
}

void FrontEndTest::arrive(int menucko) {
  resetuj(game);
  // Stopping short first means the menu is entered anew even if the root already stood there.
  root->goto_and_stop(kMenuFrame - 2);
  game.session.menucko = menucko;
  root->goto_and_stop(kMenuFrame);
  seconds(1.1);
}

void FrontEndTest::arrive_at_list(int furthest_level) {
  game.session.levelka = 1;
  game.so9.set_int(store_key::kLevelik, furthest_level);
  game.so9.set_int(store_key::kLevelikPosledny, furthest_level);
  arrive_at_list();
}

std::optional<int> FrontEndTest::saved(std::string_view key) {
  // The file as the next run reads it; the folder is locked to this one.
  const std::string name = std::string(store_key::kStoreName) + ".json";
  return platform::Store(log, runtime.storage.data_dir() / name).get_int(key);
}

std::vector<std::string> FrontEndTest::tunes() const {
  std::vector<std::string> names = runtime.mixer.loops();
  std::erase_if(names, [](const std::string& name) { return !name.starts_with("melodia"); });
  return names;
}

}  // namespace game
