#pragma once

#include <memory>
#include <vector>

#include "platform/physics/engine.h"

namespace platform::engine {

/// Box2D's form of a shape. It would abort on a degenerate one, so that is an `Error` here.
/// `points` is left as the shape's real outline.
std::unique_ptr<b2Shape> make_shape(Shape::Kind kind, std::vector<Vec2>& points, double radius);

/// Throws unless Box2D can give `shape` this material.
void check_material(const b2Shape& shape, const Material& material);

/// Leaves the body's mass to the caller.
void apply_material(b2Fixture& fixture, const Material& material);

}  // namespace platform::engine
