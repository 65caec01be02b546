/*
 * Puts the reset question on the root clip and handles its answer. Both buttons take the clip away
 * again; "yes" first wipes the stored progress, then the running session, then updates the level
 * buttons.
 */
#include "game/root/reset_question.h"

#include "game/root/level_list.h"
#include "game/root/menu_buttons.h"
#include "game/root/progress.h"

namespace game {
namespace {

void no_nev_click(FrontEnd& front) {
  front.cue(Snd::zvuk_click_snd);
  front.otazka->remove_from_parent();
}

// Writes starting values over the keys instead of removing them, and leaves the keys of the sound
// switches alone. kLevelik goes back to 1, not 0, since levels count from 1.
void forget_progress(platform::Store& so9) {
  for (int level = 1; level <= kLevelSlots; ++level) {
    so9.set_int(store_key::hviezdy(level), 0);
    so9.set_int(store_key::skore(level), 0);
  }
  so9.set_int(store_key::kLevelik, 1);
  so9.set_int(store_key::kSekunda2, 0);
  so9.set_int(store_key::kMinuta2, 0);
  so9.flush();
}

void yes_nev_click(FrontEnd& front) {
  front.cue(Snd::zvuk_click_snd);
  forget_progress(front.game.so9);
  sum_records(front);
  Session& session = front.game.session;
  session.levelka = 1;
  session.sekunda = session.minuta = 0;
  // Starts at 2, so level 1's button is left as it is.
  for (int level = 2; level <= kLevelSlots; ++level)
    level_button(front, level).get("skrt").set_visible(true);
  front.otazka->remove_from_parent();
  nastav_hviezdy(front);
  zrus_listenery2(front);
  spusti_listenery2(front);
}

}  // namespace

void reset_otazka_pridi(FrontEnd& front) {
  Clip& otazka = *front.otazka;
  otazka.set_position({320, 213});
  front.game.root.add_child(otazka);
  front.on_click(otazka.get("yes_nev"), "yes_nev_click", yes_nev_click);
  front.on_click(otazka.get("no_nev"), "no_nev_click", no_nev_click);
}

}  // namespace game
