#pragma once

#include "game/model/game.h"

/// How a finger on the right stick turns the head toward a point: the sum that a player's eye does
/// while watching the head, done for the mouse.
namespace desktop {

/// Where a point of the stage lies in the world, by the camera as it last drew.
platform::Vec2 world_point(const game::Game& game, platform::Vec2 stage_point);
platform::Vec2 stage_point(const game::Game& game, platform::Vec2 world_point);

/// What can be bitten, thrown or burnt whose picture holds the point, the smallest one if several
/// do, and a person whose figure is by the point over scenery; null if none.
game::BodyPtr thing_at(const game::Game& game, platform::Vec2 stage_point);

/// What a bite breaks rather than eats: crates, stalls, barrels and the like.
bool scenery(const game::BodyClip& clip);

/// Degrees between where the mouth is and where it should be, seen from the neck.
double aim_error(const game::Game& game, platform::Vec2 stage_target);

/// Pixels from the mouth to the target.
double from_mouth(const game::Game& game, platform::Vec2 stage_target);

/// The point at `offset` from the box's top left, held inside the box: a clicked spot on a thing
/// that has moved or shrunk since.
platform::Vec2 spot_in(const platform::Rect& box, platform::Vec2 offset);

/// Its box on the stage with the hidden parts left out: a person lying down keeps the hidden parts
/// of its standing figure, which reach some 70 px above what lies on the ground.
platform::Rect drawn_bounds(const platform::DisplayObject& object);

/// Pixels by which the box lies beyond the circle that the mouth sweeps round the neck; none or
/// less once the mouth can reach some of it.
double beyond_reach(const game::Game& game, const platform::Rect& box);

/// Whether some of the box lies the way the dinosaur faces, past its neck.
bool ahead_of_neck(const game::Game& game, const platform::Rect& box);

/// Pixels by which the part of the box past the neck stays inside the circle that the mouth
/// sweeps, as for what stands under the chin; none or less once the mouth can reach some of it,
/// and no part past the neck counts as the whole neck's length.
double inside_reach(const game::Game& game, const platform::Rect& box);

/// Degrees between where the jaw points and the target, seen from the mouth: what a throw needs.
double throw_error(const game::Game& game, platform::Vec2 stage_target);

/// The look height that turns the head by the error, one of the two above. It corrects from
/// where the head is now, so the art's own curve of the neck needs no table here.
double look_height_toward(const game::Game& game, double error);

/// The look height on the way there from `from` that leans the view no more than a few pixels
/// further, so that a click never makes the picture jump. Once a frame, from where it was.
double look_height_on_way(const game::Game& game, double from, double wanted);

/// A point along the way the jaws must point for what they hold to fly, under gravity, through the
/// target; far out of reach, the way that throws furthest.
platform::Vec2 arc_toward(const game::Game& game, platform::Vec2 stage_target);

/// The error, held back so that what hangs from the jaws (`held`: the vehicle or the person child
/// of the jaw) stays above the ground the dinosaur stands on.
double above_ground(const game::Game& game, double error, std::string_view held);

/// Where a finger on the right stick gives the look height.
platform::Vec2 finger_at(const game::Game& game, double look_height);

}  // namespace desktop
