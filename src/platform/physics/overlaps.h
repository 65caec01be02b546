#pragma once

#include <functional>
#include <optional>

#include "platform/physics/contact.h"
#include "platform/physics/engine.h"

namespace platform::engine {

/// A convex shape, or one edge of a loop.
struct Piece {
  b2Fixture* fixture;
  int edge = 0;

  b2AABB box() const;
};

/// Visits the pieces whose boxes meet `box`, in no fixed order.
void for_each_piece_in(const b2World& world, const b2AABB& box,
                       const std::function<void(Piece)>& visit);

/// Visits each pair of a piece of `body` and a nearby piece of another body.
void for_each_neighbour(b2Body& body, const std::function<void(Piece own, Piece other)>& visit);

/// How two pieces touch, if they do; `a` and `b` may come out swapped.
std::optional<Contact> find_contact(Piece a, Piece b);

/// The contact of a manifold with points in it.
Contact describe(b2Fixture* a, b2Fixture* b, const b2Manifold& manifold);

}  // namespace platform::engine
