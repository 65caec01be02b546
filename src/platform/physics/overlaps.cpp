/*
 * Answers two questions about pieces, meaning convex shapes or single edges of loops: which are
 * near, and how two of them touch. The neighbour search asks Box2D's broad phase and then tests
 * tight boxes. find_contact puts the pair in the order that Box2D's collision functions need,
 * collides it, and falls back on the centres when there is an overlap but no manifold point. Both
 * ways end in contact_at, which converts from Box2D's halved lengths.
 */
#include "platform/physics/overlaps.h"

#include <algorithm>
#include <utility>

namespace platform::engine {
namespace {

const b2Transform& place_of(const b2Fixture* fixture) { return fixture->GetBody()->GetTransform(); }

template <typename Form>
const Form* form_of(Piece piece) {
  return static_cast<const Form*>(piece.fixture->GetShape());
}

/// Box2D's collision functions take edges before polygons and polygons before circles.
int rank(Piece piece) {
  switch (shape_of(piece.fixture).kind()) {
    case Shape::Kind::loop: return 0;
    case Shape::Kind::polygon: return 1;
    default: return 2;
  }
}

/// Two-sided, so that a probe sunk into the terrain still finds it.
b2EdgeShape edge_of(Piece piece) {
  // A loop whose points lie on a line was built as a lone edge; otherwise it is a chain, and
  // `piece.edge` picks the edge.
  if (piece.fixture->GetType() == b2Shape::e_edge) return *form_of<b2EdgeShape>(piece);
  b2EdgeShape edge;
  form_of<b2ChainShape>(piece)->GetChildEdge(&edge, piece.edge);
  edge.m_oneSided = false;
  return edge;
}

// Needs rank(a) <= rank(b) and no loop as `b`. So when `a` is a circle, `b` is one too, and what
// is left after circles and polygons is a loop's edge.
b2Manifold collide(Piece a, Piece b) {
  b2Manifold manifold;
  const b2Transform& at_a = place_of(a.fixture);
  const b2Transform& at_b = place_of(b.fixture);
  const bool round_b = b.fixture->GetType() == b2Shape::e_circle;
  if (a.fixture->GetType() == b2Shape::e_circle) {
    b2CollideCircles(&manifold, form_of<b2CircleShape>(a), at_a, form_of<b2CircleShape>(b), at_b);
  } else if (a.fixture->GetType() == b2Shape::e_polygon) {
    const auto* polygon = form_of<b2PolygonShape>(a);
    if (round_b) {
      b2CollidePolygonAndCircle(&manifold, polygon, at_a, form_of<b2CircleShape>(b), at_b);
    } else {
      b2CollidePolygons(&manifold, polygon, at_a, form_of<b2PolygonShape>(b), at_b);
    }
  } else if (const b2EdgeShape edge = edge_of(a); round_b) {
    b2CollideEdgeAndCircle(&manifold, &edge, at_a, form_of<b2CircleShape>(b), at_b);
  } else {
    b2CollideEdgeAndPolygon(&manifold, &edge, at_a, form_of<b2PolygonShape>(b), at_b);
  }
  return manifold;
}

Contact contact_at(b2Fixture* a, b2Fixture* b, b2Vec2 point, b2Vec2 normal, float depth) {
  // Velocity of `a` as seen from `b`. As the normal points from `a` to `b`, a positive speed means
  // that they approach: 3 along the normal inside Box2D is 6 metres per second.
  const b2Vec2 closing = a->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                         b->GetBody()->GetLinearVelocityFromWorldPoint(point);
  return {.a = &shape_of(a),
          .b = &shape_of(b),
          .point = unscaled(point),
          .normal = direction(normal),
          .depth = std::max(depth, 0.0f) / kLength,
          .approach_speed = b2Dot(closing, normal) / kLength};
}

/// For an overlap so deep that clipping leaves the manifold no point.
Contact contact_between_centres(Piece a, Piece b) {
  const b2Vec2 from = a.box().GetCenter();
  const b2Vec2 to = b.box().GetCenter();
  b2Vec2 normal = to - from;
  // Normalize returns 0 when the centres coincide; some unit vector is needed then, so a fixed one
  // is used.
  if (normal.Normalize() == 0) normal = {0, 1};
  return contact_at(a.fixture, b.fixture, 0.5f * (from + to), normal, 0);
}

}  // namespace

b2AABB Piece::box() const {
  b2AABB box;
  fixture->GetShape()->ComputeAABB(&box, place_of(fixture), edge);
  return box;
}

void for_each_piece_in(const b2World& world, const b2AABB& box,
                       const std::function<void(Piece)>& visit) {
  // The world's own query doesn't say which edge of a loop it found.
  struct Visitor {
    const b2BroadPhase& broad_phase;
    const b2AABB& box;
    const std::function<void(Piece)>& visit;

    bool QueryCallback(int proxy_id) {
      const auto* proxy = static_cast<b2FixtureProxy*>(broad_phase.GetUserData(proxy_id));
      const Piece piece{proxy->fixture, proxy->childIndex};
      // The broad phase keeps boxes larger than the shapes, so it also reports near misses; the
      // piece's exact box sorts them out.
      if (b2TestOverlap(box, piece.box())) visit(piece);
      // Returning false would end the query at the first piece.
      return true;
    }
  } visitor{world.GetContactManager().m_broadPhase, box, visit};
  visitor.broad_phase.Query(&visitor, box);
}

void for_each_neighbour(b2Body& body, const std::function<void(Piece own, Piece other)>& visit) {
  if (!body.IsEnabled()) return;
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // A chain has one child per edge, other shapes have just one.
    for (int edge = 0; edge < fixture->GetShape()->GetChildCount(); ++edge) {
      const Piece own{fixture, edge};
      for_each_piece_in(*body.GetWorld(), own.box(), [&](Piece other) {
        if (other.fixture->GetBody() != &body) visit(own, other);
      });
    }
  }
}

std::optional<Contact> find_contact(Piece a, Piece b) {
  // The contact's `a` may thus be the caller's `b`. ContactTracker flips it back by shape id.
  if (rank(a) > rank(b)) std::swap(a, b);
  // Loops rank first, so a loop in second place means that both are loops, for which Box2D has no
  // collision function.
  if (shape_of(b.fixture).kind() == Shape::Kind::loop) return std::nullopt;
  const b2Manifold manifold = collide(a, b);
  if (manifold.pointCount > 0) return describe(a.fixture, b.fixture, manifold);
  if (b2TestOverlap(a.fixture->GetShape(), a.edge, b.fixture->GetShape(), b.edge,
                    place_of(a.fixture), place_of(b.fixture))) {
    return contact_between_centres(a, b);
  }
  return std::nullopt;
}

Contact describe(b2Fixture* a, b2Fixture* b, const b2Manifold& manifold) {
  b2WorldManifold found;
  found.Initialize(&manifold, place_of(a), a->GetShape()->m_radius, place_of(b),
                   b->GetShape()->m_radius);
  // With one point `last` is 0 and the averages below return that point itself; with two they give
  // the middle. No points would give -1, so callers must check first.
  const int last = manifold.pointCount - 1;
  // Separations are negative inside a shape, so the smaller is the deeper: -0.02 and -0.05 give
  // 0.05, which is 0.1 metres.
  return contact_at(a, b, 0.5f * (found.points[0] + found.points[last]), found.normal,
                    -std::min(found.separations[0], found.separations[last]));
}

}  // namespace platform::engine
