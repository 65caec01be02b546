/*
 * Finds pairs of pieces whose boxes overlap, including pairs for which Box2D keeps no contact.
 * PairFinder::find joins four sources: Box2D's own contact list, a search around unsettled bodies
 * and static ones with sensors, a sweep through negative groups, and a walk over jointed or loose
 * bodies. Each ends in consider(), which drops pairs of one body and pairs of walls and passes the
 * rest on, lower shape id first. The sources can overlap, so a visitor must accept the same pair
 * twice.
 */
#include "platform/physics/pair_finder.h"

#include <algorithm>

namespace platform::engine {
namespace {

bool is_wall(const Shape& shape) { return !shape.is_sensor() && shape.body().is_static(); }

// A body without fixtures counts as all wall, so no search is made for it.
bool is_all_wall(b2Body& body) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (!is_wall(shape_of(fixture))) return false;
  }
  return true;
}

/// Whether Box2D keeps a contact for the two, as its own filter and joints decide.
bool box2d_pairs(b2Fixture* a, b2Fixture* b) {
  const b2Body* body_a = a->GetBody();
  const b2Body* body_b = b->GetBody();
  // Box2D makes contacts only where at least one body is dynamic.
  if (body_a->GetType() != b2_dynamicBody && body_b->GetType() != b2_dynamicBody) return false;
  for (const b2JointEdge* edge = body_b->GetJointList(); edge; edge = edge->next) {
    // One joint that forbids collision is enough, whatever other joints link the two.
    if (edge->other == body_a && !edge->joint->GetCollideConnected()) return false;
  }
  return b2ContactFilter().ShouldCollide(a, b);
}

void consider(Piece one, Piece other, const PairFinder::Visit& visit) {
  if (one.fixture->GetBody() == other.fixture->GetBody()) return;
  const Shape& a = shape_of(one.fixture);
  const Shape& b = shape_of(other.fixture);
  if (is_wall(a) && is_wall(b)) return;
  // Box2D's contacts begin when its enlarged boxes meet, so listed pairs need this exact test as
  // well.
  if (!b2TestOverlap(one.box(), other.box())) return;
  if (a.id() > b.id()) std::swap(one, other);
  visit(one, other);
}

// Tries each piece of one body against each of the other, without the broad phase: a loop of 50
// edges against 2 convex shapes takes 100 tests.
void consider_bodies(b2Body& a, b2Body& b, const PairFinder::Visit& visit) {
  if (!a.IsEnabled() || !b.IsEnabled()) return;
  for (b2Fixture* one = a.GetFixtureList(); one; one = one->GetNext()) {
    for (b2Fixture* other = b.GetFixtureList(); other; other = other->GetNext()) {
      for (int i = 0; i < one->GetShape()->GetChildCount(); ++i) {
        for (int j = 0; j < other->GetShape()->GetChildCount(); ++j) {
          consider({one, i}, {other, j}, visit);
        }
      }
    }
  }
}

bool have_contact(const b2Body& a, const b2Body& b) {
  for (const b2ContactEdge* edge = a.GetContactList(); edge; edge = edge->next) {
    if (edge->other == &b) return true;
  }
  return false;
}

}  // namespace

// Both lists hold bare pointers, so this has to run before the body is freed.
void PairFinder::forget(b2Body* body) {
  std::erase(unsettled_, body);
  std::erase_if(loose_,
                [body](const auto& pair) { return pair.first == body || pair.second == body; });
}

void PairFinder::find(b2World& world, const Visit& visit) {
  // unsettled() bisects this list, so sorting must come before the searches below. A body may have
  // been listed more than once.
  std::ranges::sort(unsettled_);
  unsettled_.erase(std::unique(unsettled_.begin(), unsettled_.end()), unsettled_.end());
  find_listed(world, visit);
  find_searched(world, visit);
  find_grouped(world, visit);
  find_jointed(world, visit);
  // By the end of the step Box2D has paired them.
  unsettled_.clear();
}

bool PairFinder::unsettled(const b2Body* body) const {
  return std::ranges::binary_search(unsettled_, body);
}

void PairFinder::find_listed(b2World& world, const Visit& visit) const {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // Left over from a change of filter or a new joint until Box2D sorts it out.
    if (!box2d_pairs(contact->GetFixtureA(), contact->GetFixtureB())) continue;
    // Searched for instead.
    if (unsettled(contact->GetFixtureA()->GetBody()) ||
        unsettled(contact->GetFixtureB()->GetBody())) {
      continue;
    }
    // The child indices say which edge of a loop is meant, so a long loop is not tested as a
    // whole.
    consider({contact->GetFixtureA(), contact->GetChildIndexA()},
             {contact->GetFixtureB(), contact->GetChildIndexB()}, visit);
  }
}

void PairFinder::find_searched(b2World& world, const Visit& visit) const {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (unsettled(body)) {
      // A pair of two such is found from the side of the lower body.
      for_each_neighbour(*body, [&](Piece own, Piece other) {
        const b2Body* neighbour = other.fixture->GetBody();
        // With both unsettled, the pair comes up from each side, and comparing the addresses lets
        // one through. A settled neighbour starts no such search, so its pair is taken here.
        if (body < neighbour || !unsettled(neighbour)) consider(own, other, visit);
      });
    } else if (body->GetType() == b2_staticBody && !is_all_wall(*body)) {
      // Such a body has a sensor, which should notice static and kinematic bodies too, and Box2D
      // makes no contacts for those.
      for_each_neighbour(*body, [&](Piece own, Piece other) {
        // Pairs that Box2D does keep come from its contact list or from the search around an
        // unsettled body.
        if (!box2d_pairs(own.fixture, other.fixture)) consider(own, other, visit);
      });
    }
  }
}

// Few shapes are in a negative group, so they are swept along x among themselves.
void PairFinder::find_grouped(b2World& world, const Visit& visit) {
  grouped_.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      // Box2D refuses pairs that share a negative group, so its contact list lacks them.
      if (fixture->GetFilterData().groupIndex >= 0) continue;
      for (int edge = 0; edge < fixture->GetShape()->GetChildCount(); ++edge) {
        const Piece piece{fixture, edge};
        grouped_.push_back({piece, piece.box()});
      }
    }
  }
  // Sorted by left side, the inner loop can stop at the first box that starts beyond the right
  // side of `one`. With spans 0 to 2, 1 to 3 and 5 to 6, the first is compared with the second and
  // stops at the third.
  std::ranges::sort(grouped_, {}, [](const Grouped& item) { return item.box.lowerBound.x; });
  for (auto one = grouped_.begin(); one != grouped_.end(); ++one) {
    const int group = one->piece.fixture->GetFilterData().groupIndex;
    for (auto other = one + 1;
         other != grouped_.end() && other->box.lowerBound.x <= one->box.upperBound.x; ++other) {
      // Different negative groups don't bar a contact, so those pairs are left to the other
      // searches.
      if (other->piece.fixture->GetFilterData().groupIndex == group) {
        consider(one->piece, other->piece, visit);
      }
    }
  }
}

void PairFinder::find_jointed(b2World& world, const Visit& visit) {
  for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
    if (!joint->GetCollideConnected())
      consider_bodies(*joint->GetBodyA(), *joint->GetBodyB(), visit);
  }
  // Once Box2D has a contact between two bodies, find_listed can take over; until then their
  // pieces are compared directly.
  std::erase_if(loose_, [](const auto& pair) { return have_contact(*pair.first, *pair.second); });
  for (const auto& [a, b] : loose_) consider_bodies(*a, *b, visit);
}

}  // namespace platform::engine
