/*
 * Wires the play code into the game: it registers the frame scripts, then fills the hooks through
 * which the rest of the game calls in.
 */
#include "game/play/play.h"

#include "game/play/contacts/contact_rules.h"
#include "game/play/dinosaur/dinosaur_scripts.h"
#include "game/play/failure.h"
#include "game/play/frame_loop.h"
#include "game/play/level_control.h"
#include "game/play/people/figure_scripts.h"
#include "game/play/screen_effects.h"

namespace game {

void connect_play(Game& game) {
  add_level_control_scripts(game);
  add_dinosaur_scripts(game);
  add_figure_scripts(game.runtime);

  // `std::ref` matters, as `bind_front` would otherwise store a copy of the game; the hooks
  // therefore rely on this one staying alive.
  const auto call = [&game](auto operation) { return std::bind_front(operation, std::ref(game)); };
  Hooks& hooks = game.hooks;
  hooks.on_enter_frame = call(on_enter_frame);
  hooks.contact_rules = [&game] { return std::make_shared<ContactRules>(game); };
  hooks.deactivate = call(clear_presses);
  hooks.stopky = call(stopky);
  hooks.ach_ukaz = call(ach_ukaz);
  hooks.menu_nev_vykonaj = call(menu_nev_vykonaj);
  hooks.menucko_click = call(menucko_click);
}

}  // namespace game
