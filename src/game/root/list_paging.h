#pragma once

#include "game/root/front_end.h"

namespace game {

/// Turns the list's page when `arrow` is "dolava" (left) or "doprava" (right), and slides to it.
void posun_levelky(FrontEnd& front, std::string_view arrow);

/// Opens the list on the page of the level played last.
void nastav_menucka(FrontEnd& front);

/// The script of the list's panel, `levelky1_mc_65`: lets it be dragged sideways and snap to a
/// page.
void make_swipeable(FrontEnd& front, Clip& panel);

}  // namespace game
