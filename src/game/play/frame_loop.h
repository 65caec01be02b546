#pragma once

#include "game/model/game.h"

namespace game {

/// One frame of a level: the dinosaur, every body, the camera, the drawing and one physics step.
void on_enter_frame(Game& game);

/// Puts every clip where the camera sees its body.
void draw_bodies(Game& game);

}  // namespace game
