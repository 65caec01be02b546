#pragma once

#include "game/model/game.h"

namespace game {

/// The key of the listener on the well-done panel's continue button.
inline constexpr std::string_view kContinueListener = "well_done_click";

/// The scripts of the curtain, which arms the controls, and of the sticks' clips.
void add_level_control_scripts(Game& game);

/// From the level list into level `levelka`.
void spusti_hru(Game& game);
/// A tick of the time bonus.
void stopky(Game& game);

/// Stops play, for the pause or for good.
void menu_nev_vykonaj(Game& game);
/// Goes on after the pause.
void resume_level(Game& game);
/// Plays the level again.
void rest_click2(Game& game);
/// Leaves the level for the level list.
void menucko_click(Game& game);
/// Fades the well-done panel's buttons in, then has them armed.
void offer_well_done_buttons(Game& game, double seconds, double delay);

/// Removes the level's listeners.
void hlavne_listenery_off(Game& game);
/// The teardown: leaves no joint, body, child of the root, timer or effect loop.
void resetuj(Game& game);

}  // namespace game
