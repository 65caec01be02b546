/*
 * Fills gaps in the stored progress, reads single numbers from it and totals the scores and stars.
 * `open_progress` has to run first; it flushes once, after all its changes.
 */
#include "game/root/progress.h"

#include "platform/core/numbers.h"

namespace game {

void open_progress(FrontEnd& front) {
  platform::Store& so9 = front.game.so9;
  int& levelka = front.game.session.levelka;
  const auto make_sure_of = [&so9](std::string_view key, int first_value) {
    // Tests whether there is a number, not whether it is zero, so a stored 0, such as music
    // switched off, is kept.
    if (!so9.get_int(key)) so9.set_int(key, first_value);
  };
  make_sure_of(store_key::kLevelik, levelka);
  make_sure_of(store_key::kMojeAuto, 1);
  make_sure_of(store_key::kHudba, 1);
  make_sure_of(store_key::kEfekty, 1);
  for (int level = 1; level <= kLevelSlots; ++level) {
    make_sure_of(store_key::skore(level), 0);
    make_sure_of(store_key::hviezdy(level), 0);
  }
  if (!so9.get_text(store_key::kKvalita)) so9.set_text(store_key::kKvalita, "high");

  // A session at 1 and a store at 7 both end at 7; a session at 8 raises the store to 8.
  levelka = std::max(levelka, stored(front, store_key::kLevelik));
  so9.set_int(store_key::kLevelik, levelka);
  so9.flush();
}

int stored(const FrontEnd& front, std::string_view key) {
  // A key without a number reads as 0, not as its first-run value.
  return front.game.so9.get_int(key).value_or(0);
}

void sum_records(FrontEnd& front) {
  // In reals, which no edited store can overflow.
  double score = 0;
  double stars = 0;
  for (int level = 1; level <= kLevelSlots; ++level) {
    score += stored(front, store_key::skore(level));
    stars += stored(front, store_key::hviezdy(level));
  }
  front.celkove_skore = platform::to_int(score);
  front.celkove_hviezdy = platform::to_int(stars);
}

}  // namespace game
