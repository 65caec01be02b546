#pragma once

#include "game/model/game.h"

/// Between the screen's pixels and the world's metres, by the camera as it last drew.
namespace game {

inline constexpr double kScreenWidth = platform::kDesignSize.x;
inline constexpr double kScreenHeight = platform::kDesignSize.y;

/// From the screen to the physics world.
double fyz_x(const Game& game, double screen_x);
double fyz_y(const Game& game, double screen_y);
/// Where in the world a clip's origin stands.
Vec2 zisti_polohu_fyz(const Game& game, const platform::DisplayObject& clip);

/// A clip's origin on the screen.
double global_x(const platform::DisplayObject& clip);
double global_y(const platform::DisplayObject& clip);
/// Its own rotation and its ancestors', in degrees.
double globalRotation(const platform::DisplayObject& clip);

/// Whether a child of the root shows on the screen grown by `margin` pixels on every side.
bool na_ploche(const platform::DisplayObject& clip, int margin);

}  // namespace game
