#pragma once

#include "game/root/front_end.h"

namespace game {

/// The volume that the store's `hudba` or `efekty` stands for.
SoundTransform stored_volume(const FrontEnd& front, std::string_view key);

/// Switch effects or music: volume, corner icon, store, and what is playing.
void switch_effects(FrontEnd& front, bool on);
void switch_music(FrontEnd& front, bool on);

/// The corner toggles.
void prepni_efekty(FrontEnd& front);
void prepni_hudbu(FrontEnd& front);

}  // namespace game
