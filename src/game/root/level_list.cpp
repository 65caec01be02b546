/*
 * Fills the level list from the stored stars and starts the level that is clicked. nastav_skrty
 * sums the records, picks the page and draws the buttons. session.levelka has two uses: while the
 * list is drawn it is the highest level open, and tlac_click overwrites it with the level chosen.
 */
#include "game/root/level_list.h"

#include "game/play/level_control.h"
#include "game/root/list_paging.h"
#include "game/root/menu_buttons.h"
#include "game/root/menu_moves.h"
#include "game/root/progress.h"

namespace game {
namespace {

constexpr int kStarsInALevel = 3;

void show_totals(FrontEnd& front) {
  Clip& skorko = front.clip("skorko");
  skorko.get_text("skorko2").set_text("score total:\n" + std::to_string(front.celkove_skore));
  platform::TextField& star_total = skorko.get_text("hviezdy_txt");
  star_total.set_text(std::to_string(front.celkove_hviezdy));
  star_total.set_visible(front.celkove_hviezdy > 0);
  skorko.get("hviezda").set_visible(front.celkove_hviezdy > 0);
}

// Hands over to the level start.
void auta_prid(FrontEnd& front) { spusti_hru(front.game); }

}  // namespace

Clip& level_button(const FrontEnd& front, int level) {
  return front.clip("levelky_mc.mc.tlac" + std::to_string(level));
}

void nastav_skrty(FrontEnd& front) {
  // The sums come first, since nastav_menucka picks the page by the star total and show_totals
  // displays it.
  sum_records(front);
  nastav_menucka(front);
  nastav_hviezdy(front);
}

void nastav_hviezdy(FrontEnd& front) {
  front.clip("levelky_mc.mc.zamok2").set_visible(false);
  front.clip("levelky_mc.mc.zamok3").set_visible(false);
  show_totals(front);
  for (int level = 1; level <= kLevelSlots; ++level) {
    Clip& button = level_button(front, level);
    Clip& stars = button.get("hviezdy");
    // Frame 1 stands for no stars, so 2 stars go to frame 3; a stored value above 3 is held to
    // frame 4.
    stars.goto_and_stop(std::min(stored(front, store_key::hviezdy(level)), kStarsInALevel) + 1);
    // Buttons past the level reached keep their lock; their stars have a frame set but are not
    // made visible.
    if (level > front.game.session.levelka) continue;
    stars.set_visible(true);
    if (level > 1) button.get("skrt").set_visible(false);
  }
}

void tlac_click(FrontEnd& front, int level) {
  front.game.session.levelka = level;
  // Choosing a level other than the stored one leaves pocitanie as it was, rather than clearing
  // it.
  if (level == stored(front, store_key::kLevelik)) front.game.session.pocitanie = true;
  zrus_listenery2(front);
  levelky_odid(front);
  auta_prid(front);
}

void aktivuj_cheat(FrontEnd& front) {
  platform::Store& so9 = front.game.so9;
  for (int level = 1; level <= kLevelSlots; ++level)
    so9.set_int(store_key::hviezdy(level), kStarsInALevel);
  // One past the last slot, so that the test in nastav_hviezdy lets each button through.
  front.game.session.levelka = kLevelSlots + 1;
  so9.set_int(store_key::kLevelik, kLevelSlots + 1);
  so9.flush();
  spusti_listenery2(front);
  nastav_skrty(front);
}

void vymaz_obrazky(FrontEnd& front) {
  front.game.so9.flush();
  front.clip("levelky_mc").remove_from_parent();
  front.clip("skorko").remove_from_parent();
}

}  // namespace game
