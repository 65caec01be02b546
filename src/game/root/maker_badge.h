#pragma once

#include "game/root/front_end.h"

namespace game {

/// The address of a file on the maker's server; empty while the setting `maker_server` is unset.
std::string maker_url(const FrontEnd& front, std::string_view path);

/// Starts to fetch the maker's badge. Nothing waits for it.
void loadVantoLogo(FrontEnd& front);

/// The script of the badge holder's frame 3.
void hold_badge(FrontEnd& front, Clip& holder);

}  // namespace game
