/*
 * Prepares the menu at each entry to its frame: sound, fixed controls, dialogs, stored progress
 * and then one of the two screens. `open_progress` has to come before the volumes, totals and
 * `iko2`, which rely on what it puts in the store. The dialogs must be made before the screens'
 * moves and buttons use them.
 */
#include "game/root/menu_frame.h"

#include "game/root/level_list.h"
#include "game/root/list_paging.h"
#include "game/root/menu_moves.h"
#include "game/root/progress.h"
#include "game/root/sound_switches.h"

namespace game {
namespace {

void arm_fixed_controls(FrontEnd& front) {
  for (const auto path : {"levelky_mc.dolava", "levelky_mc.doprava"}) {
    Clip& arrow = front.clip(path);
    arrow.hand_cursor = true;
    // The clip's name, the last part of its path, tells `posun_levelky` which way to turn.
    arrow.on(platform::event::kClick, "posun_levelky_click",
             [&front, &arrow] { posun_levelky(front, arrow.name); });
  }
  // No hand cursor: it would give the hidden control away.
  front.clip("how_menu.cheat_btn").on(platform::event::kClick, "aktivuj_cheat", [&front] {
    aktivuj_cheat(front);
  });
  front.on_click(front.clip("efekty5_nev"), "prepni_efekty", prepni_efekty);
  front.on_click(front.clip("hudba5_nev"), "prepni_hudbu", prepni_hudbu);
}

}  // namespace

void enter_menu_frame(FrontEnd& front) {
  Game& game = front.game;
  front.odblokovanie_zamok2_level = front.odblokovanie_zamok3_level = 0;
  game.root.stop();
  front.stage().quality = platform::Quality::kLow;
  game.audio.load();
  arm_fixed_controls(front);
  game.session.moje_auto = 1;
  // Each entry replaces both dialogs, so reach them through `front` and keep no reference across a
  // return to the menu.
  front.otazka = game.runtime.library.make("otazka_mc");
  front.options_menu = game.runtime.library.make("options_menu_mc");
  game.session.pocitanie = true;

  open_progress(front);
  sum_records(front);
  game.audio.transform1 = stored_volume(front, store_key::kHudba);
  game.audio.transform2 = stored_volume(front, store_key::kEfekty);
  show_sound_icons(game, front.clip("efekty5"), front.clip("hudba5"));

  nastav_skrty(front);
  front.how_menu_stranka = 1;
  if (game.session.menucko == 1) {
    menu_prid(front);
  } else {
    levelky_prid(front);
  }
  nastav_menucka(front);
  // Hidden at a stored level of 4, shown from 5 on.
  front.clip("iko2").set_visible(stored(front, store_key::kLevelik) > 4);
}

}  // namespace game
