#pragma once

#include <initializer_list>
#include <string_view>

#include "game/model/person_look.h"

/// The animated figure `mc` of a person or officer. Its label is the person's state.
namespace game {

/// 1 facing right, -1 facing left; for the dinosaur's figure too.
inline int facing(const Clip& figure) { return figure.scale_x() < 0 ? -1 : 1; }
inline void flip(Clip& figure) { figure.set_scale_x(-figure.scale_x()); }

bool label_has_any(const Clip& figure, std::initializer_list<std::string_view> parts);

/// An officer's aiming head and arms take the place of the plain ones, which the figure animates.
void show_police_rig(Clip& figure, bool shown);
/// Swaps the heads alone.
void show_police_head(Clip& figure, bool shown);
Clip& gun_of(Clip& figure);

/// Sends a part's clip to the look that the person's name gives it.
void dress(Clip& part, const BodyClip& person, PersonPart kind);

}  // namespace game
