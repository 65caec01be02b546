#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/overlaps.h"

namespace platform::engine {
namespace {

std::pair<int, int> ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

std::pair<int, int> bodies_of(const Contact& contact) {
  return ordered(contact.body_a().id(), contact.body_b().id());
}

bool is_wall(const Shape& shape) { return !shape.is_sensor() && shape.body().is_static(); }

bool is_all_wall(b2Body& body) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (!is_wall(shape_of(fixture))) return false;
  }
  return true;
}

Contact describe(b2Contact& contact) {
  return engine::describe(contact.GetFixtureA(), contact.GetFixtureB(), *contact.GetManifold());
}

/// At most one of the two is a loop.
int edge_of(const b2Contact& contact) {
  return contact.GetChildIndexA() + contact.GetChildIndexB();
}

}  // namespace

// An exception must not pass through Box2D, which would stay locked.
template <typename Call>
void ContactTracker::call_listener(Call call) {
  const auto listener = listener_;
  if (!listener) return;
  try {
    call(*listener);
  } catch (...) {
    if (!error_) error_ = std::current_exception();
  }
}

void ContactTracker::before_step(b2World& world) {
  if (!listener_) return;
  add_overlaps(world);
  add_sleepers(world);
}

void ContactTracker::add_overlaps(b2World& world) {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    // Walls are most of a level, and whatever meets one finds it from its own side.
    if (is_all_wall(*body)) continue;
    for_each_neighbour(*body, [this](Piece own, Piece other) {
      const Shape& a = shape_of(own.fixture);
      const Shape& b = shape_of(other.fixture);
      if (is_wall(a) && is_wall(b)) return;
      if (a.id() > b.id()) {
        if (!is_all_wall(*other.fixture->GetBody())) return;
        std::swap(own, other);
      }
      if (const auto contact = find_contact(own, other)) record(*contact, own.edge + other.edge);
    });
  }
}

// Sleeping bodies keep the verdict of their last waking step.
void ContactTracker::add_sleepers(b2World& world) {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || contact->GetManifold()->pointCount == 0) continue;
    if (shape_of(contact->GetFixtureA()).body().awake()) continue;
    if (shape_of(contact->GetFixtureB()).body().awake()) continue;
    Entry& entry = record(describe(*contact), edge_of(*contact));
    entry.contact.solid = contact->IsEnabled();
    entry.vetoed = !contact->IsEnabled();
  }
}

ContactTracker::Entry& ContactTracker::record(Contact contact, int edge) {
  if (contact.a->id() > contact.b->id()) contact = contact.flipped();
  Entry& entry = entries_[{contact.a->id(), contact.b->id(), edge}];
  if (entry.asked) return entry;

  const auto before = previous_.find(bodies_of(contact));
  contact.began = before == previous_.end();
  contact.passing = !contact.began && before->second;
  entry = {contact, contact.body_a().shared_from_this(), contact.body_b().shared_from_this()};
  return entry;
}

// Box2D may come here several times in a step for a fast body; the first verdict holds.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (!listener_) return;
  Entry& entry = record(describe(*contact), edge_of(*contact));
  if (!std::exchange(entry.asked, true)) {
    call_listener([&](auto& listener) { entry.vetoed = !listener.should_collide(entry.contact); });
    entry.contact.solid = !entry.vetoed;
  }
  contact->SetEnabled(!entry.vetoed);
}

void ContactTracker::after_step() {
  const auto entries = std::exchange(entries_, {});
  previous_.clear();
  for (const auto& [key, entry] : entries) previous_[bodies_of(entry.contact)] |= entry.vetoed;

  call_listener([](auto& listener) { listener.begin_contacts(); });
  for (const auto& item : entries) {
    const Entry& entry = item.second;
    if (!entry.body_a->alive() || !entry.body_b->alive()) continue;
    call_listener([&](auto& listener) { listener.touching(entry.contact); });
  }
  call_listener([](auto& listener) { listener.end_contacts(); });
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace platform::engine
