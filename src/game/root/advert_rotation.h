#pragma once

#include "game/root/front_end.h"

namespace game {

/// Sets the built-in list of advert networks, and starts to fetch the maker's own.
void load_reklamy(FrontEnd& front);

/// One turn of the rotation, which may ask the shell for an interstitial.
void ukaz_nejaku_reklamu(FrontEnd& front);

/// Preloads the next turn's advert. Neither network needs that, so it only says so on the console.
void nacitaj_nejaku_reklamu(FrontEnd& front);

}  // namespace game
