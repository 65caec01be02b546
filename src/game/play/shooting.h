#pragma once

#include "game/model/game.h"

namespace game {

inline constexpr int kBurstBullet = 2;
inline constexpr int kShell = 4;

/// An officer, gun or boss fires from its muzzle flare, at the angle in `enemies.beta7_zaloha`.
/// The kinds are 1 a pistol's bullet, 2 a machine gun's, 3 three pellets and 4 a shell; any other
/// only flares. Nobody fires after a win, nor an officer held by a joint.
void vystrel(Game& game, const Body& shooter, int kind);

/// Says whether a shooter has been seen long enough to fire its first shot: standing in view, or,
/// while it is `in_range` of the dinosaur out of view, marked at the screen's edge. From then on
/// only its own odds decide. Call it once a frame for each shooter.
bool ready_to_fire(Game& game, const Body& shooter, bool in_range, int frames_needed);

/// Whether a burst's animation has just reached a frame that is a multiple of `period`. Ask once a
/// frame: the frame that a clip is sent to is seen twice, and must not fire twice.
bool bullet_due(BodyClip& shooter, const Clip& burst, int period);

}  // namespace game
